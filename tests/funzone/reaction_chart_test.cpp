/*
 * Checks how counts of reactions become bar lengths: each is divided by the largest, so 1 beside 8
 * is 0.125 and rounds to 0.13, while empty, unreadable, negative or absent counts give 0.
 */
#include "funzone/rules/reaction_chart.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ReactionChart, EachBarIsItsCountOverTheLargestToTheNearestHundredthHalvesUp) {
    struct Case {
        QStringList counts;
        std::array<double, reactionCount> shares;
    };
    const Case cases[] = {
        {{"0", "0", "0", "0", "0"}, {0, 0, 0, 0, 0}},       {{"1", "8", "0", "0", "0"}, {0.13, 1, 0, 0, 0}},
        {{"3", "3", "1", "0", "0"}, {1, 1, 0.33, 0, 0}},    {{"23", "40", "0", "0", "1"}, {0.58, 1, 0, 0, 0.03}},
        {{"7", "", "many", "-4", "2"}, {1, 0, 0, 0, 0.29}}, {{"5"}, {1, 0, 0, 0, 0}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(reactionShares(each.counts), each.shares) << each.counts.join(",").toStdString();
}

} // namespace
} // namespace velmora
