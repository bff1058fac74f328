#pragma once

// Diamonds: the animation that counts an award into the balance, and the ticker of recent earners.
#include "platform/display/clip.h"

namespace velmora {

class Text;
namespace ui {
class Pill;
}

/// Counts one award of diamonds into the shown balance, one flight a diamond, then saves it and hands play back.
class dimonds_earn_mc_127 : public Clip {
public:
    dimonds_earn_mc_127();

    /// The flying diamond has landed.
    void addDiamond();

    double oldDiamonds = 0;

private:
    void fly(Layer& layer);
    /// The balance as it was at the opening, which the flights count up.
    ui::Pill& addBalance(Layer& layer);

    Ref<Text> balance_;
};

/// Cycles through the students who earned diamonds lately, one at a time.
class recentDmndslist_mc_626 : public Clip {
public:
    recentDmndslist_mc_626();

    int counter = 0;
    int tot = 0;
};

} // namespace velmora
