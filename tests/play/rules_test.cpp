/*
 * Checks the rules of play as plain functions, with no app started: how many questions a level
 * asks, how long a qualifier runs, when it is passed, what a win pays and which ways of playing
 * are open. Nearly every test walks a table of inputs and expected results, and most of them print
 * the row's inputs on a mismatch. The tests share no state, so their order does not matter.
 */
#include "belts/slot_rules.h"
#include "play/level_rules.h"

#include <gmock/gmock.h>

namespace velmora::play {
namespace {

TEST(LevelRules, APracticeLevelAsksAFixedCountAtFirstAndThenADrawnOne) {
    // Levels 2 to 5 are given draws that would yield the other count if they were followed: level
    // 3 draws 0 and still asks 5. From level 6 the draw decides, an even one giving 3 and an odd
    // one 5.
    const std::tuple<int, int, int> cases[] = {{1, 4, 3}, {2, 1, 3}, {3, 0, 5},  {4, 1, 3}, {5, 0, 5},
                                               {6, 0, 3}, {6, 1, 5}, {27, 3, 5}, {28, 4, 3}};
    for (const auto& [level, draw, questions] : cases)
        EXPECT_EQ(questionCount(level, [draw] { return draw; }), questions) << level << " drawing " << draw;
}

TEST(LevelRules, TheQualifierLosesTheBeltsSecondsAndNeverFallsToNothing) {
    // White loses 1 second and belt 1 loses 2; from belt 2 on the loss is the belt's number less
    // one, so belt 8 turns 60 into 53. Where nothing is left, as with 7 - 7, or the topic's
    // seconds are not a number, the clock falls back to 60.
    const std::tuple<double, int, int> cases[] = {
        {60, 0, 59}, {60, 1, 58}, {60, 2, 59}, {60, 8, 53},           {45, 0, 44},
        {45, 8, 38}, {7, 8, 60},  {0, 0, 60},  {std::nan(""), 3, 60},
    };
    for (const auto& [topicSeconds, belt, seconds] : cases)
        EXPECT_EQ(qualifierSeconds(topicSeconds, belt), seconds) << topicSeconds << " on belt " << belt;
}

TEST(LevelRules, WhiteAndYellowKeepTheHeldClockOnceTheStudentWentOnAndLaterBeltsAlwaysLoseTheirSeconds) {
    struct Case {
        int belt;
        bool wentOn;
        double held;
        int seconds;
    };
    // A held 50 is used only on belts 0 and 1 after going on; belt 2 still gets 60 - 1 = 59. A
    // held clock of 0 would leave no time to play, so it gives the full 60.
    const Case cases[] = {
        {0, false, 50, 59}, {0, true, 50, 50},  {0, true, 0, 60},  {1, false, 50, 58},
        {1, true, 50, 50},  {2, false, 50, 59}, {2, true, 50, 59}, {3, true, 50, 58},
    };
    for (const Case& each : cases)
        EXPECT_EQ(qualifierClockSeconds(60, each.belt, each.wentOn, each.held), each.seconds)
            << "belt " << each.belt << (each.wentOn ? ", went on" : "") << ", held " << each.held;
}

TEST(LevelRules, TheClearedLevelsCountFromNoneToFourAndStartAgain) {
    // A count of 4 or more goes back to 0 instead of growing, so even an out-of-range 7 recovers.
    const std::pair<int, int> cases[] = {{0, 1}, {3, 4}, {4, 0}, {7, 0}};
    for (const auto& [before, after] : cases)
        EXPECT_EQ(clearedCountAfter(before), after) << before;
}

TEST(LevelRules, AccuracyRoundsHalvesUp) {
    // One of 8 is 12.5 and must give 13, which cutting off or rounding to even would miss. With
    // nothing answered the result is 0, not a division by zero.
    const std::tuple<int, int, int> cases[] = {{2, 3, 67}, {1, 2, 50}, {6, 9, 67}, {6, 11, 55},
                                               {1, 8, 13}, {3, 5, 60}, {0, 4, 0},  {0, 0, 0}};
    for (const auto& [right, answered, percent] : cases)
        EXPECT_EQ(accuracyPercent(right, answered), percent) << right << " of " << answered;
}

TEST(LevelRules, PassRule) {
    struct Case {
        QualifierResult result;
        bool passes;
    };
    // Accuracy is needed on each belt: 3 of 5 (60%) passes, 5 of 9 (56%) does not. Later belts
    // must also reach the target, so 4 of 5 fails against 6. Two try-agains waive the target but
    // not the accuracy, and one is not enough. A target that is no number counts as missed until
    // it is waived in the same way.
    const Case cases[] = {
        {{.belt = 0, .right = 3, .answered = 5}, true},
        {{.belt = 0, .right = 0, .answered = 0}, false},
        {{.belt = 0, .right = 0, .answered = 6}, false},
        {{.belt = 0, .right = 2, .answered = 5, .target = "99"}, false},
        {{.belt = 1, .right = 6, .answered = 9, .target = "6"}, true},
        {{.belt = 1, .right = 6, .answered = 11, .target = "6"}, false},
        {{.belt = 1, .right = 4, .answered = 5, .target = "6"}, false},
        {{.belt = 1, .right = 4, .answered = 5, .target = "6", .tryAgains = 1}, false},
        {{.belt = 1, .right = 4, .answered = 5, .target = "6", .tryAgains = 2}, true},
        {{.belt = 1, .right = 5, .answered = 9, .target = "3", .tryAgains = 2}, false},
        {{.belt = 4, .right = 9, .answered = 10, .target = "failed"}, false},
        {{.belt = 4, .right = 9, .answered = 10, .target = "failed", .tryAgains = 2}, true},
        {{.belt = 8, .right = 0, .answered = 0, .target = "0"}, false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(passesQualifier(each.result), each.passes)
            << "belt " << each.result.belt << ", " << each.result.right << " of " << each.result.answered << ", target "
            << each.result.target.toStdString() << ", try-agains " << each.result.tryAgains;
}

TEST(LevelRules, AFailedQualifierNamesWhatItFellShortOf) {
    struct Case {
        QualifierResult result;
        ShortOf shortOf;
    };
    // The order of the checks shows here: no answers at all comes first, then none right, and only
    // then accuracy and target. 4 of 9 (44%) against a target of 6 misses both, but after two
    // try-agains only the accuracy is named.
    const Case cases[] = {
        {{.belt = 0, .right = 0, .answered = 0}, ShortOf::Answers},
        {{.belt = 3, .right = 0, .answered = 4, .target = "5"}, ShortOf::RightAnswers},
        {{.belt = 0, .right = 2, .answered = 5}, ShortOf::Accuracy},
        {{.belt = 1, .right = 6, .answered = 11, .target = "6"}, ShortOf::Accuracy},
        {{.belt = 1, .right = 4, .answered = 5, .target = "6"}, ShortOf::Target},
        {{.belt = 1, .right = 4, .answered = 9, .target = "6"}, ShortOf::TargetAndAccuracy},
        {{.belt = 1, .right = 4, .answered = 9, .target = "6", .tryAgains = 2}, ShortOf::Accuracy},
        {{.belt = 4, .right = 9, .answered = 10, .target = "failed"}, ShortOf::Target},
    };
    for (const Case& each : cases) {
        // The reason is asked for failed results only, so a row that passes ends the test here.
        ASSERT_FALSE(passesQualifier(each.result));
        EXPECT_EQ(shortOf(each.result), each.shortOf)
            << "belt " << each.result.belt << ", " << each.result.right << " of " << each.result.answered;
    }
}

TEST(LevelRules, AWinPaysItsPointsInCoinsAddedAsNumbers) {
    // The balance is text and has to be read as a number before adding: 700 and 9 points at 500
    // coins each make 5200. Text without a number, such as none or an empty string, counts as 0.
    const std::tuple<const char*, int, double> cases[] = {{"700", 9, 5200},  {"0", 3, 1500}, {"12000", 7, 15500},
                                                          {"none", 3, 1500}, {"", 5, 2500},  {"700", 0, 700}};
    for (const auto& [balance, points, after] : cases)
        EXPECT_EQ(balanceAfterWin(balance, points), after) << balance << " + " << points;
    EXPECT_EQ(coinsOfWin(9), 9 * slots::coinsPerPoint);
}

TEST(LevelRules, OnlyTheTopicsLastLevelLeadsToTheEnd) {
    // The count restarts after levels 10, 20 and 23, so 24 gives l1 again. From 27 on the flag is
    // l50, also for 28, the level number reached once the topic is finished.
    const std::pair<int, const char*> cases[] = {{1, "l1"},  {10, "l10"}, {11, "l1"}, {20, "l10"}, {21, "l1"},
                                                 {23, "l3"}, {24, "l1"},  {26, "l3"}, {27, "l50"}, {28, "l50"}};
    for (const auto& [level, flag] : cases)
        EXPECT_EQ(levelFlag(level), flag) << level;
}

TEST(LevelRules, EachBeltBringsItsSpinsAndDiamonds) {
    EXPECT_EQ(rewardOf("White")->autoSpins, 3);
    EXPECT_EQ(rewardOf("Black")->diamonds, 9);
    EXPECT_EQ(rewardOf("Brown")->autoSpins, 10);
    // Belt names are matched by exact case; an unknown name gives an empty result, which a caller
    // must test before reading a reward from it.
    EXPECT_FALSE(rewardOf("black"));
    EXPECT_FALSE(rewardOf("none"));
}

TEST(LevelRules, OnlyAWholeNumberIsTakenAsTheNextTarget) {
    EXPECT_EQ(targetIn("7"), 7);
    EXPECT_EQ(targetIn("12\n"), 12);
    // The whole reply must be a number: a trailing line break is accepted, but not a sign, a
    // fraction, a following word or a value too large for an int.
    for (const char* reply : {"", "failed-$-no such topic", "-3", "4.5", "7 coins", "99999999999"})
        EXPECT_FALSE(targetIn(reply)) << reply;
}

TEST(LevelRules, TheChoiceOfPlayFollowsClassTaskScoreAndLevel) {
    struct Case {
        PlayChoiceFacts facts;
        const char* scorePlay;
        const char* belts;
    };
    // Fields left out of a row keep their defaults. Without a task the score decides, and 200
    // still gives p while 201 gives a. In a task the medal governs the score play and the belt
    // governs the belts: tna where the task does not set it, atc once it is won. Level 28 closes
    // the belts as done, whatever the task or the finished levels say.
    const Case cases[] = {
        {{.ownClass = false, .score = 0, .level = 5}, "wc", ""},
        {{.level = 2}, "w", ""},
        {{.score = 0, .level = 3}, "p", ""},
        {{.score = 200, .level = 3}, "p", ""},
        {{.score = 201, .level = 3}, "a", ""},
        {{.score = 250, .level = 1}, "a", ""},
        {{.score = std::nan(""), .level = 1}, "w", ""},
        {{.taskPlay = true, .taskSetsBelt = true, .taskSetsMedal = true, .score = 300, .level = 1}, "p", ""},
        {{.taskPlay = true, .taskSetsMedal = true, .level = 4}, "p", "tna"},
        {{.taskPlay = true, .taskSetsBelt = true, .taskBeltWon = true, .level = 4}, "tna", "atc"},
        {{.taskPlay = true, .taskSetsMedal = true, .taskMedalWon = true, .level = 4}, "atc", "tna"},
        {{.score = 0, .level = 28, .finishedLevels = 27}, "p", "done"},
        {{.score = 0, .level = 28, .finishedLevels = 12}, "p", "done"},
        {{.taskPlay = true, .taskSetsBelt = true, .level = 28}, "tna", "done"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(scorePlayState(each.facts), each.scorePlay) << "level " << each.facts.level;
        EXPECT_EQ(beltsClosedBy(each.facts), each.belts) << "level " << each.facts.level;
    }
}

} // namespace
} // namespace velmora::play
