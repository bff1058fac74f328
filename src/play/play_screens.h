#pragma once

#include "contracts/main_screens.h"

// The screens that only level play opens, with their places in the main root's stack.
namespace velmora::Screen {

inline constexpr MainScreen beltsorscoremc{"beltsorscoremc", 120};
inline constexpr MainScreen topicloadmc{"topicloadmc", 290};
inline constexpr MainScreen playhud{"playhud", 295};
inline constexpr MainScreen srpbtnsmc{"srpbtnsmc", 296};
inline constexpr MainScreen levelfailedmc{"levelfailedmc", 545};

} // namespace velmora::Screen
