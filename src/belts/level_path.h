#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The topic's levels along a winding road. A tap on the current one leads to the game-on screen.
class path_levelscreen_mc_279 : public Node {
public:
    path_levelscreen_mc_279();

private:
    void moveback();

    Node* stages;
    Job slide_;
};

} // namespace velmora
