#pragma once

#include <QString>

#include <optional>
#include <vector>

// What the screens after a level show and say, as plain values.
namespace velmora::level_rules {

/// How the level message names a cleared level of a belt.
struct ClearedLevel {
    const char* chart; ///< The chart's state with the earlier levels filled.
    const char* fill;  ///< Its run that fills the cleared level.
    const char* title; ///< Follows the belt's name.
    const char* voice;
};

/// For belt level 1, 2 or 3; none for any other.
std::optional<ClearedLevel> clearedLevel(int beltLevel);

/// The speed that the time-up screen credits a belt with, in percent; none for White or an unknown belt.
std::optional<int> speedPercent(const QString& belt);

/// The time between two steps of the speed's count-up.
double countStepMs(int percent);

/// The figures the count-up shows, ending on the percent itself.
std::vector<int> speedCount(int percent);

} // namespace velmora::level_rules
