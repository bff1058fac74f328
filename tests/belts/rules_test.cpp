/*
 * Checks the numbers behind the slot machine and the belt bar by calling their functions directly
 * and comparing the results with literal tables. One test spells out its reel lines through
 * lineOf, another lets a seeded bag and resultOf produce them, and both pass the line to payFor.
 * The tests share no state, so their order does not matter.
 */
#include "belts/belt_bar_rules.h"
#include "belts/slot_rules.h"
#include "support/printing.h"

#include <gmock/gmock.h>

#include <set>

namespace velmora::slots {
namespace {

// Takes three names separated by single spaces, the first for reel 0. Each must be an objtype that
// symbolTable() lists.
Line lineOf(const QString& types) {
    const std::vector<Symbol> table = symbolTable();
    Line line{};
    for (int reel = 0; reel < 3; ++reel)
        line[reel] = *std::ranges::find(table, types.section(' ', reel, reel), &Symbol::objtype);
    return line;
}

// In these rows s1 to s5 count 3 to 7. Three alike pay the cube (s5: 343), a pair with a c pays
// the square plus one (s4 c1 s4: 36 + 1 = 37), and different ones are summed with each c as 1 (s5
// s3 c1: 7 + 5 + 1 = 13).
TEST(SlotRules, PayAndLightsFollowTheLine) {
    // The coin value, both sizes of win, and a star for each lit box.
    const std::pair<QString, QString> cases[] = {
        {"w1 w1 w1", "0 / ---"},           {"c2 c2 c2", "9 smallsp/smallsp ***"}, {"s1 s1 s1", "27 big/big ***"},
        {"s5 s5 s5", "343 big/big ***"},   {"c1 c1 c2", "5 small/small **-"},     {"c2 c3 c2", "5 small/small *-*"},
        {"c4 c5 c5", "5 small/small -**"}, {"s1 s1 c3", "10 small/mid **-"},      {"s4 c1 s4", "37 small/mid *-*"},
        {"c1 s5 s5", "50 small/mid -**"},  {"s1 s2 s3", "12 mid/mid ***"},        {"s5 s3 c1", "13 small/small **-"},
        {"c1 c5 s2", "6 small/small --*"}, {"c3 c2 c1", "3 small/small ---"},
    };
    for (const auto& [types, expected] : cases) {
        const Line line = lineOf(types);
        const Pay pay = payFor(line);
        QString found = QString("%1 %2/%3 ").arg(pay.curcoins).arg(pay.wintype, pay.wintypeS);
        for (int reel = 0; reel < 3; ++reel)
            found += isLit(line, reel) ? '*' : '-';
        EXPECT_EQ(found, expected) << types.toStdString();
    }
}

TEST(SlotRules, EveryCycleDealsTheSameMixAndEachOutcomePaysItsOwnValues) {
    const std::map<QString, int> mix{
        {"3_dif_cak", 10}, {"2_sam_cak_1_dif_cak", 2}, {"3_sam_cak", 1}, {"1_sp_2_dif_cak", 1}, {"2_dif_sp_1_cak", 1},
        {"3_dif_sp", 4},   {"2_sam_sp_1_cak", 4},      {"3_sam_sp", 2}};
    const std::map<QString, std::set<int>> values{{"3_dif_cak", {3}},
                                                  {"2_sam_cak_1_dif_cak", {5}},
                                                  {"3_sam_cak", {9}},
                                                  {"1_sp_2_dif_cak", {5, 6, 7, 8, 9}},
                                                  {"2_dif_sp_1_cak", {8, 9, 10, 12, 13}},
                                                  {"3_dif_sp", {12, 15, 16, 18}},
                                                  {"2_sam_sp_1_cak", {10, 17, 26, 37, 50}},
                                                  {"3_sam_sp", {27, 64, 125, 216, 343}}};
    Random random(7);
    // The bag outlives the cycles, so each cycle must start exactly where the previous 25 draws
    // ended.
    Bag bag(outcomeTable());
    std::map<QString, std::set<int>> paid;
    for (int cycle = 0; cycle < 80; ++cycle) {
        std::map<QString, int> dealt;
        for (int spin = 0; spin < 25; ++spin) {
            const QString outcome = bag.draw(random);
            const Result result = resultOf(outcome, random);
            const Pay pay = payFor(result.line);
            ++dealt[outcome];
            paid[outcome].insert(pay.curcoins);
            // Only "small" comes with a voice; "smallsp" counts as a different size and must have
            // none.
            ASSERT_EQ(pay.wintype == "small", !result.voice.isEmpty());
        }
        // The mix adds up to 25, the number of spins in a cycle.
        ASSERT_EQ(dealt, mix);
    }
    // Equality works both ways: no unlisted value may turn up, and each listed one must have been
    // paid at least once, hence the many cycles.
    EXPECT_EQ(paid, values);
}

TEST(SlotRules, TheCountUpEndsOnTheExactGain) {
    // A gain that does not divide evenly takes one more tick for the rest: 2500 in steps of 83
    // reaches 2490 after 30 ticks and 2500 on the 31st.
    const std::tuple<int, QString, int, std::size_t> cases[] = {
        {4500, "smallsp", 150, 30}, {2500, "small", 83, 31}, {171'500, "big", 2143, 81}, {10, "smallsp", 0, 71}};
    for (const auto& [gain, size, first, ticks] : cases) {
        const std::vector<int> shown = countUp(gain, size);
        EXPECT_EQ(std::tuple(shown.front(), shown.size(), shown.back()), std::tuple(first, ticks, gain));
    }
}

TEST(BeltBarRules, LevelsDoneGiveTheCurrentBelt) {
    // From 3 to 24 the first number rises at each multiple of three, so 5 gives {2, 2}. It stays
    // at 9 for 27, where the second number reaches 3 instead.
    const std::pair<int, belt_bar::Progress> cases[] = {{0, {0, 0}}, {1, {1, 0}},  {2, {1, 1}},  {3, {2, 0}},
                                                        {5, {2, 2}}, {23, {8, 2}}, {24, {9, 0}}, {27, {9, 3}}};
    for (const auto& [done, progress] : cases)
        EXPECT_EQ(belt_bar::setlevels(done), progress) << done;
}

TEST(SlotRules, TheMachineStandsClearOfWhatMustStayInViewAsLargeAsItCanBe) {
    const QSizeF machine(556, 270);
    const QRectF area(8, 76, 784, 396);
    const auto place = [&](std::vector<QRectF> keepClear) { return placeClearOf(machine, area, keepClear, 0.5); };

    const std::optional<QRectF> alone = place({});
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->size(), machine) << "nothing in the way: its own size";
    EXPECT_EQ(alone->center(), area.center());

    const std::vector<QRectF> questionAndOption{{62, 70, 676, 109}, {144, 364, 232, 96}};
    const std::optional<QRectF> beside = place(questionAndOption);
    ASSERT_TRUE(beside);
    for (const QRectF& kept : questionAndOption)
        EXPECT_FALSE(beside->intersects(kept));
    EXPECT_TRUE(area.contains(*beside));
    // The gap between the two rectangles is 185 high and allows a scale of only 0.69. Passing 0.7
    // takes the space right of the option, 416 wide, for about 0.75.
    EXPECT_GT(beside->width(), machine.width() * 0.7) << "as large as the room allows";
    EXPECT_NEAR(beside->width() / beside->height(), machine.width() / machine.height(), 0.01);

    // The blocked middle leaves a strip 100 wide on either side, while half the machine needs 278.
    EXPECT_FALSE(place({area.adjusted(100, 0, -100, 0)})) << "no room for half its size";
}

} // namespace
} // namespace velmora::slots
