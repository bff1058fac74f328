#pragma once

#include "registry/key.h"

namespace velmora {

/// The three reels that spin after each practice answer. They report to `slot_host` when they stop.
class SlotMachine {
public:
    virtual ~SlotMachine() = default;

    virtual void spinR() = 0; ///< Spins a win.
    virtual void spinW() = 0; ///< Spins a loss.
    virtual void setstartPoint() = 0;
};

namespace key {
inline constexpr ServiceKey<SlotMachine> mainmc{"mainmc"};
} // namespace key

} // namespace velmora
