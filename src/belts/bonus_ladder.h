#pragma once

#include <array>

namespace velmora {

/// The bonus for each belt of a run of twelve, after which the ladder starts again.
inline constexpr std::array bonusLadder{25'000,  50'000,    100'000,   200'000,   400'000,   600'000,
                                        800'000, 1'000'000, 1'250'000, 1'500'000, 1'750'000, 2'000'000};
inline constexpr int rungCount = static_cast<int>(bonusLadder.size());

/// Belts count from 1. A count that has no rung pays nothing.
constexpr int bonusFor(int belts) {
    return belts >= 1 && belts <= rungCount ? bonusLadder[belts - 1] : 0;
}

} // namespace velmora
