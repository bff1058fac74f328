/*
 * Plays one topic from its first level to its closing screen, with one restart on the way.
 * Practice levels and belt qualifiers take turns through two helpers, and the level number held by
 * the app is checked before each level, so a step that fails to lead on is caught at once.
 */
#include "contracts/belts.h"
#include "play/level_play.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

/// The White score that sets every later target: 4 at most up to Purple, then 5.
constexpr int whiteScore = 3;

class WholeTopic : public LevelPlay {
protected:
    void clearPracticeLevel() {
        pickCard();
        for (int answered = 0; answered < key::cltotq(); ++answered)
            answerRight();
    }

    void passQualifier() {
        waitFor("play_btn");
        tap("play_btn");
        // White has no earlier score to beat, so it uses the fixed one; later belts go one above
        // their target.
        const int rights = key::beltcounter() == 0 ? whiteScore : key::beltleveltarget() + 1;
        for (int answered = 0; answered < rights; ++answered)
            answerQualifier({true});
        runOutTheClock();
        // A failed ASSERT leaves only this helper; the level check in the test's loop is what ends
        // the journey.
        ASSERT_TRUE(key::targetreached()) << "level " << key::clevel();
    }
};

TEST_F(WholeTopic, IsPlayedFromItsFirstLevelToItsEndWithARestartOnTheWay) {
    constexpr int restartBefore = 14;
    openTopics();
    chooseBelts();
    for (int level = 1; level <= levelCount; ++level) {
        if (level == restartBefore) {
            run(2000);
            // The balance is noted before the restart, to be compared with the stored one after
            // it.
            const QString coins = key::totalcoins.text();
            openTopicList();
            EXPECT_EQ(storedCoins(), coins) << "the coins are kept";
            chooseBelts();
            EXPECT_EQ(key::clevel(), restartBefore) << "and so is the level";
        }
        ASSERT_EQ(key::clevel(), level);
        playCurrentLevel();
        const bool qualifier = levelWithinBelt(level) == levelsPerBelt;
        qualifier ? passQualifier() : clearPracticeLevel();
        // The last level leads to the topic's end instead of a next level, so its way on follows
        // the loop.
        if (level == levelCount)
            break;
        qualifier ? proceedFromPassedQualifier() : nextFromLevelMessage();
    }
    proceedToLevelMessage();
    tap("msgmc/genmsg_mc/clip/next_btn");
    waitFor("levels3overontopic/next_btn");
    EXPECT_EQ(key::beltleveltarget.text(), "5");
    // A finished topic is marked by a level one past the last.
    EXPECT_EQ(key::clevel(), levelCount + 1);
    shot("topic-complete");
    tap("levels3overontopic/next_btn");
    waitFor("chapterbtnmc0");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitForText("All levels cleared");
    EXPECT_FALSE(canTap("achieve_belts_btnmc")) << "no level 28";
}

} // namespace
} // namespace velmora
