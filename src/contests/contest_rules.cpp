/*
 * Holds the arithmetic of the contest target and the achiever walls, with no state kept between
 * calls.
 */
#include "contests/contest_rules.h"

#include <array>

namespace velmora::contests {

int nextHundred(int score) {
    // The division drops the remainder before one is added, so 99 gives 100 and 100 gives 200. A
    // negative score gives 0.
    return (score < 0 ? 0 : score / 100 + 1) * 100;
}

Rival rivalAbove(int own, const Fields& scores, const Fields& names) {
    // The list order decides, not the smallest lead: with own 50 and scores 90, 60 the rival is
    // 90.
    for (int index = 0; index < scores.size(); ++index)
        if (const double listed = toNumber(scores[index]); listed > own)
            return {toWhole(listed), names[index]};
    return {nextHundred(own), {}};
}

QString scoreToBeat(int target, const QString& name) {
    return name.isEmpty() ? QString("Score %1!").arg(target) : QString("Score %1 To beat %2!").arg(target).arg(name);
}

std::vector<int> wallRows(int order, int count) {
    static constexpr std::array<std::array<int, 20>, wallOrders> orders{{
        {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 2, 4, 6, 8, 10, 12, 14, 16, 18, 0},
        {1, 2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19, 0, 3, 6, 9, 12, 15, 18},
        {0, 1, 19, 2, 18, 3, 17, 4, 16, 5, 15, 6, 14, 7, 13, 8, 12, 9, 11, 10},
        {1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 6, 16, 7, 17, 8, 18, 9, 19, 10, 0},
        {1, 2, 0, 19, 3, 4, 18, 17, 5, 6, 16, 15, 7, 8, 14, 13, 9, 10, 12, 11},
    }};
    std::vector<int> rows;
    // An order outside 1 to 5 takes the nearest one. Order 1 with a count of 3 gives 1, 2, 0.
    for (const int achiever : orders.at(std::clamp(order, 1, wallOrders) - 1))
        if (achiever < count)
            rows.push_back(achiever);
    return rows;
}

int stepsBeforeReturn(int rows) {
    // Five rows give 1 step and twenty give 16.
    return rows < 5 ? 0 : rows - 4;
}

} // namespace velmora::contests
