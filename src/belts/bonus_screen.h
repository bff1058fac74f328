#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Pays the bonus for a belt, shows the next rung of the ladder, and hands back to the level-cleared panel.
class bonusscreensmc_747 : public Clip {
public:
    bonusscreensmc_747();

    void givecoins();

private:
    void offerBonus(Layer& layer);
    void animFinished(Layer& layer, Node& get_panel, Node& addcmc);
    void offerChallenge(Layer& layer);
    void acClicked(Layer& layer, Node& msg_panel);

    int bonuscoins = 0;
};

} // namespace velmora
