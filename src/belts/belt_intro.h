#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Picks the new belt out of a row of all nine, shows it off, and closes itself.
class nowPlyngBelt_mc_265 : public Clip {
public:
    nowPlyngBelt_mc_265();

private:
    void build(Layer& layer);
    void playbelts();
    void singleOutBelt();

    int belt_ = 0;
    Layer& open_;
    Ref<Node> playbelt;
    std::vector<Clip*> pictures_;
};

} // namespace velmora
