#pragma once

#include "contracts/level_screens.h"
#include "platform/display/clip.h"

namespace velmora::key {
/// The module of the movie that "refreshment" plays, such as "refreshments/car_race".
inline constexpr TextKey showcase_movie{"showcase_movie"};
/// The step text that "step_answer" works through.
inline constexpr TextKey showcase_steps{"showcase_steps"};
} // namespace velmora::key

namespace velmora::drive {

/// Shows the screens that the app keeps but nothing opens: "refreshment" plays a break's movie with this as its
/// break, "first_name" opens the first-name form, "step_answer" works through a step text, "counter" counts a level's
/// questions over the belt chart's fill, "toppers" lists three toppers, "friend" shows two friends to pick and "speed"
/// the speed panel of a belt. Each rests on its label, and a movie that ends leaves to state 1.
class ScreenShowcase final : public Clip, public RefreshmentHost {
public:
    ScreenShowcase();

    void gotonextLevel() override { jumpTo(1); }
};

} // namespace velmora::drive
