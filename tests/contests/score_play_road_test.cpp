#include "play/level_play.h"

#include "contests/score_play_entry.h"

#include "contracts/main_screens.h"
#include "registry/keys/contests.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

/// Score play reached as a student reaches it: by taps, after two levels of a topic of the student's own class.
class ScorePlayRoad : public LevelPlay {
protected:
    void clearPracticeLevel() {
        playCurrentLevel();
        pickCard();
        for (int answered = 0; answered < key::cltotq(); ++answered)
            answerRight();
        nextFromLevelMessage();
    }
};

TEST_F(ScorePlayRoad, TwoLevelsOpenScorePlayWhereFiftyRightEarnBronzeAndASlipEndsTheRun) {
    // The medal targets, as the sign-in's user record brings them.
    openTopics(0, "bm_target=50 sm_target=100 gm_target=200 bm_complexity=50 sm_complexity=4 gm_complexity=3");
    tap("topicbtnmc0");
    waitForText("Clear 2 levels to open");
    tap("achieve_belts_btnmc");
    clearPracticeLevel();
    clearPracticeLevel();
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitFor("nonstopplay_btnmc");
    EXPECT_FALSE(shows("Clear 2 levels to open"));
    forgetRequests();

    tap("nonstopplay_btnmc");
    waitUntil([this] { return canAnswer(*this); }, "score play's first question");
    EXPECT_EQ(get("scoreplay"), "yes");
    EXPECT_EQ(get("slotsrun"), "no");
    EXPECT_TRUE(mainScreen(Screen::spscores).isOpen()) << "the scoreboard";
    EXPECT_TRUE(mainScreen(Screen::scoreplaygameon).isOpen());
    EXPECT_FALSE(mainScreen(Screen::levelmc).isOpen()) << "no level path in score play";
    EXPECT_EQ(get("scplay_medal"), "Bronze");
    EXPECT_EQ(get("scplay_target"), "50");
    shot("score-play-first-question");

    playToBronzeAndReplay(*this, topicId, [this] { shot("score-play-bronze"); });
}

} // namespace
} // namespace velmora
