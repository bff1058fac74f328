/*
 * Checks the score and contest rules as direct calls on plain values, with no app started. The
 * target tests fix how a student's score and the three area tops choose the next target, and how
 * the tiles then mark those areas. The rest cover milestone labels, rank endings, the rival to
 * beat and the order of wall rows. Inputs stand beside their expected results, so a changed rule
 * fails on the case that shows it.
 */
#include "contests/contest_rules.h"
#include "contests/score_rules.h"
#include "support/printing.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora {
namespace {

using scores::Standing;
using scores::Target;

// The default medals (50, 100, 200 with complexities 50, 4, 3) and the tops of city, state and country.
Standing standing(double own, double city, double state, double nation) {
    // The braces fill Standing by position: own score, three medal targets, three complexities,
    // three tops. Reordering its fields would shift these numbers without a compile error wherever
    // the types still match.
    return {own, 50, 100, 200, 50, 4, 3, city, state, nation};
}

TEST(TargetRule, ClimbsFromMedalsToTheTopsAndNeverBelowTheStudent) {
    // NaN stands for a score that does not exist. It compares false with everything, itself
    // included, so a plain less-than can't tell a missing top from a beaten one.
    const double none = std::nan("");
    struct Case {
        double own, city, state, nation;
        Target expected;
    };
    // A medal is reached at equality, so 50 already aims at 100, but a top has to be passed, so
    // 300 against a city top of 300 aims at 301. Tops that tie take the name of the widest area:
    // 200 against 250 in all three gives 251 as National Toper. With 240 against 220, 260 and 400
    // the city is passed and the state gives 260 + 1 = 261.
    const Case cases[] = {
        {0, 300, 400, 500, {50, "Bronze", 50}},
        {49, 300, 400, 500, {50, "Bronze", 50}},
        {50, 300, 400, 500, {100, "Silver", 4}},
        {120, 300, 400, 500, {200, "Gold", 3}},
        {199, 300, 400, 500, {200, "Gold", 3}},
        {250, 300, 400, 500, {301, "City Toper", 3}},
        {300, 300, 400, 500, {301, "City Toper", 3}}, // a tie is still below
        {350, 300, 400, 500, {401, "State Toper", 3}},
        {600, 300, 400, 500, {601, "National Toper", 3}}, // above every top: past the student's own score
        {240, 220, 260, 400, {261, "State Toper", 3}},
        {200, 250, 250, 250, {251, "National Toper", 3}},
        {300, 100, 150, 300, {301, "National Toper", 3}},
        {300, 300, 300, 500, {301, "State Toper", 3}},
        {350, 300, 300, 500, {501, "National Toper", 3}}, // stuck below the country's top before
        {300, 210, 210, 400, {401, "National Toper", 3}},
        {400, 250, 250, 250, {401, "National Toper", 3}},
        {220, 210, 300, 300, {301, "National Toper", 3}},
        {200, none, none, none, {201, "National Toper", 3}}, // nobody has played the topic yet
    };
    for (const Case& row : cases)
        EXPECT_EQ(scores::nextTarget(standing(row.own, row.city, row.state, row.nation)), row.expected)
            << row.own << " " << row.city << " " << row.state << " " << row.nation;
    // A missing own score gives no target at all, unlike missing tops, which still give one more
    // than the student's score.
    EXPECT_EQ(scores::nextTarget(standing(std::nan(""), 300, 400, 500)), std::nullopt);
}

TEST(TargetRule, TilesShowWhatIsAimedAtAndWhatIsBeaten) {
    using enum scores::Tile;
    using Tiles = std::array<scores::Tile, 3>;
    // Tiles run city, state, country. The student's score is not passed in, so a beaten tile
    // follows from the target's name and the tops alone: aiming past 260 leaves the lower 220
    // beaten, while tops equal to the one aimed at light up with it.
    EXPECT_EQ(scores::topperTiles("State Toper", 220, 260, 400), (Tiles{Beaten, Aimed, Plain}));
    EXPECT_EQ(scores::topperTiles("National Toper", 250, 250, 250), (Tiles{Aimed, Aimed, Aimed}));
    EXPECT_EQ(scores::topperTiles("State Toper", 300, 300, 500), (Tiles{Aimed, Aimed, Plain}));
    EXPECT_EQ(scores::topperTiles("City Toper", 300, 400, 500), (Tiles{Aimed, Plain, Plain}));
    EXPECT_EQ(scores::topperTiles("National Toper", 100, 150, 300), (Tiles{Beaten, Beaten, Aimed}));
    EXPECT_EQ(scores::topperTiles("Gold", 100, 150, 300), (Tiles{Plain, Plain, Plain}));
}

TEST(ScoreRules, MilestonesAndRanksReadAsTheyShould) {
    QStringList shown;
    // Each count from 0 to 1000 is asked, so a label at an unexpected count fails as well as a
    // missing one. The default medal targets 50, 100 and 200 have no label.
    for (int count = 0; count <= 1000; ++count)
        if (const QString label = scores::milestoneLabel(count); !label.isEmpty())
            shown << QString("%1:%2").arg(count).arg(label);
    EXPECT_EQ(shown.join(' '), "10:m10 20:m20 30:m30 40:m40 60:m60 70:m70 80:m80 90:m90 150:m150 250:m299 399:m399 "
                               "499:m499 599:m599 699:m699 799:m799 899:m899 999:m999");

    QStringList ranks;
    // 11, 12, 13, 111 and 112 take "th" despite their last digit, while 101 goes by it and takes
    // "st".
    for (const int rank : {1, 2, 3, 4, 10, 11, 12, 13, 21, 22, 101, 111, 112})
        ranks << QString::number(rank) + scores::ordinalSuffix(rank);
    EXPECT_EQ(ranks.join(' '), "1st 2nd 3rd 4th 10th 11th 12th 13th 21st 22nd 101st 111th 112th");
}

TEST(ContestRules, TheRivalIsTheFirstListedAboveOrTheNextHundred) {
    const Fields scores{"80", "65", "40"}, names{"Ravi", "Mina", "Leela"};
    EXPECT_EQ(contests::rivalAbove(60, scores, names), (contests::Rival{80, "Ravi"}));
    // List order decides, not closeness: for 30 the answer is Ravi's 80, although Leela's 40 is
    // nearer.
    EXPECT_EQ(contests::rivalAbove(30, scores, names), (contests::Rival{80, "Ravi"}));
    // A rival on an equal score is not one to beat.
    EXPECT_EQ(contests::rivalAbove(65, scores, names), (contests::Rival{80, "Ravi"}));
    // With nobody above, the target is the next hundred and the name stays empty, which also drops
    // the "To beat" part of the text.
    EXPECT_EQ(contests::rivalAbove(80, scores, names), (contests::Rival{100, ""}));
    EXPECT_EQ(contests::rivalAbove(120, scores, names), (contests::Rival{200, ""}));
    EXPECT_EQ(contests::rivalAbove(0, {}, {}), (contests::Rival{100, ""}));
    EXPECT_EQ(contests::nextHundred(230), 300);
    // The next hundred lies strictly above, so 300 gives 400.
    EXPECT_EQ(contests::nextHundred(300), 400);
    EXPECT_EQ(contests::scoreToBeat(80, "Ravi"), "Score 80 To beat Ravi!");
    EXPECT_EQ(contests::scoreToBeat(200, ""), "Score 200!");
}

TEST(ContestRules, WallsShowEachOfTheFirstTwentyOnceAndScrollOnlyWhenLong) {
    // Order 3 takes rows in turn from the two ends after row 0: 1, 19, 2, 18, 3.
    const std::vector<int> full = contests::wallRows(3, 20);
    EXPECT_THAT(std::vector(full.begin(), full.begin() + 6), testing::ElementsAre(0, 1, 19, 2, 18, 3));
    for (int order = 1; order <= contests::wallOrders; ++order) {
        for (const int count : {0, 3, 7, 20, 35}) {
            std::vector<int> rows = contests::wallRows(order, count);
            // Sorting and comparing with 0, 1, 2 and so on proves that no row is missing or
            // doubled, whatever the order. A count of 35 is cut to 20.
            std::ranges::sort(rows);
            std::vector<int> expected(std::min(count, 20));
            std::iota(expected.begin(), expected.end(), 0);
            EXPECT_EQ(rows, expected) << order << " " << count;
        }
    }
    EXPECT_THAT(contests::wallRows(3, 3), testing::ElementsAre(0, 1, 2));
    // The steps are the count less four and stop at zero: 20 gives 16, 5 gives 1, 4 gives 0.
    EXPECT_EQ(contests::stepsBeforeReturn(20), 16);
    EXPECT_EQ(contests::stepsBeforeReturn(5), 1);
    EXPECT_EQ(contests::stepsBeforeReturn(4), 0);
    EXPECT_EQ(contests::stepsBeforeReturn(0), 0);
}

} // namespace
} // namespace velmora
