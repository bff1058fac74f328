#include "play/level_play.h"

#include "contests/score_play_entry.h"

#include "contracts/main_screens.h"
#include "platform/net/request.h"
#include "registry/keys/contests.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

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

using NewStudent = Journey;

TEST_F(NewStudent, TheClassPickedAtSignUpIsHerOwnAndOpensScorePlayInTheSameSession) {
    signUp(*this);
    EXPECT_EQ(Key("stud_class").text(), "none") << "a new student has no class of her own yet";
    tap("c2");
    waitFor("chapterbtnmc0");
    EXPECT_EQ(Key("stud_class").text(), "2");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitForText("Clear 2 levels to open");
    EXPECT_FALSE(shows("Only in your own class"));

    // Two levels cleared, as two played levels would store them.
    askServer(net::Form("update_streaks.php", {{"stud_id", Key("stud_id").text()},
                                               {"content_id", key::topicIdArray[0]},
                                               {"clevel", 2}}));
    back();
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitFor("nonstopplay_btnmc");
    EXPECT_FALSE(shows("Clear 2 levels to open"));
    tap("nonstopplay_btnmc");
    waitUntil([this] { return canAnswer(*this); }, "score play's first question");
    EXPECT_EQ(Key("scplay_medal").text(), "Bronze") << "a medal to win";
}

} // namespace
} // namespace velmora
