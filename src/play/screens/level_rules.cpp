/*
 * Turns a belt level or a belt's name into the plain values that the result screens show. A table
 * gives the chart states, title and voice of a cleared level. The belt's index gives its percent,
 * which then sets both the figures of the count-up and the pace between them.
 */
#include "play/screens/level_rules.h"

#include "contracts/belts.h"

#include <array>

namespace velmora::level_rules {

std::optional<ClearedLevel> clearedLevel(int beltLevel) {
    static constexpr std::array levels{
        ClearedLevel{"b_3_1", "b_3_1_go", " Belt Level 1 Cleared!", "pl1c"},
        ClearedLevel{"b_3_2", "b_3_2_go", " Belt Level 2 Cleared!", "pl2c"},
        ClearedLevel{"b_3_3", "b_3_3_go", " Belt Qualifier Level Cleared!", "qlc"},
    };
    if (beltLevel < 1 || beltLevel > int(levels.size()))
        return std::nullopt;
    return levels[std::size_t(beltLevel - 1)];
}

std::optional<int> speedPercent(const QString& belt) {
    static constexpr std::array percents{110, 115, 120, 125, 130, 135, 140, 150};
    const int index = beltIndex(belt);
    if (index < 1)
        return std::nullopt;
    return percents[std::size_t(index - 1)];
}

double countStepMs(int percent) {
    // 120 percent gives 30 ms a step.
    return percent / 100.0 * 25;
}

std::vector<int> speedCount(int percent) {
    std::vector<int> shown;
    // 110 percent gives 22 figures, from 5 to 110; one off the grid, such as 112, would still end
    // on itself.
    for (int counter = 0; counter < percent;) {
        counter += 5;
        shown.push_back(std::min(counter, percent));
    }
    return shown;
}

} // namespace velmora::level_rules
