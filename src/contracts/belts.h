#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

namespace velmora {

/// One of a topic's nine belts.
struct Belt {
    const char* name;
    const char* code; ///< Its short name in labels and in the names of controls.
    std::uint32_t colour;
};

inline constexpr auto allBelts = std::to_array<Belt>({
    {"White", "w", 0xFFFFFF},
    {"Yellow", "y", 0xFFFF00},
    {"Orange", "o", 0xFF9900},
    {"Green", "g", 0x00CC00},
    {"Blue", "b", 0x0000FF},
    {"Purple", "p", 0x6600FF},
    {"Red", "r", 0xFF0000},
    {"Brown", "br", 0x663300},
    {"Black", "bl", 0x000000},
});
inline constexpr std::array allMedals{"Bronze", "Silver", "Gold"};

inline constexpr int beltCount = int(allBelts.size());
inline constexpr int levelsPerBelt = 3;
inline constexpr int levelCount = beltCount * levelsPerBelt;

/// The index of the belt that holds a level. Levels count from 1, and those past the last stay Black.
constexpr int beltOfLevel(int level) {
    return std::clamp((level - 1) / levelsPerBelt, 0, beltCount - 1);
}

/// 1 and 2 are practice and 3 is the qualifier.
constexpr int levelWithinBelt(int level) {
    return level - beltOfLevel(level) * levelsPerBelt;
}

/// A belt counts once its qualifier is among the finished levels.
constexpr int clearedBelts(int finishedLevels) {
    return std::clamp(finishedLevels / levelsPerBelt, 0, beltCount);
}

constexpr const Belt& beltAt(int index) {
    return allBelts[std::size_t(std::clamp(index, 0, beltCount - 1))];
}

/// The index of the belt with this name in any case, or -1.
int beltIndex(const QString& name);

/// Sets `beltcounter`, `beltlevel`, `slotsrun` and `curbelt` from `clevel`.
void getBelt();

} // namespace velmora
