#pragma once

#include "contracts/main_screens.h"

// The screens that only level play opens, with their places in the main root's stack.
namespace velmora::Screen {

inline constexpr MainScreen beltsorscoremc{"beltsorscoremc", 120};
// Under the qualifier's clock, which stands in its plate.
inline constexpr MainScreen playhud{"playhud", 265};
inline constexpr MainScreen srpbtnsmc{"srpbtnsmc", 296};
// Over the game menu and the scoreboard, which are set up before the topic loads, so that only its own back button
// takes a tap while it waits.
inline constexpr MainScreen topicloadmc{"topicloadmc", 515};
inline constexpr MainScreen levelfailedmc{"levelfailedmc", 545};

} // namespace velmora::Screen
