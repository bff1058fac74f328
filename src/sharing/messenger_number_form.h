#pragma once

#include "platform/display/clip.h"
#include "platform/display/text.h"

namespace velmora {

/// Asks for the number that certificates are sent to, saves it, and opens a chat with support.
class wappnummc_810 : public Clip {
public:
    wappnummc_810();

private:
    void build(Layer& layer);
    void save(const QString& number);

    Ref<Text> msg;
    Ref<Layer> waiting_;
};

} // namespace velmora
