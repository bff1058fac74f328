#pragma once

#include "contracts/sharing.h"
#include "ui/kit.h"

namespace velmora {

/// Shows the details that certificates print, and leads to the forms that change them. It opens on state 2 and
/// returns, when closed, to whoever opened it: the native panel, the belt certificate or the game menu.
class editpromc_114 : public Clip, public ProfileEditor {
public:
    editpromc_114();

    void getStudInfo() override;

private:
    void build(Layer& layer);
    void close();

    Ref<Layer> shown_;
};

} // namespace velmora
