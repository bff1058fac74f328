#include "play/level_play.h"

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

    void answerRight(int times) {
        for (int answer = 0; answer < times; ++answer)
            answerRightly(*this);
    }
    using LevelPlay::answerRight;

    std::vector<drive::Exchange> saves() { return requests("update_scoreplay.php"); }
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

    answerRight(10);
    waitForText("10 in a row!");
    answerRight(40);
    waitFor("sendyourlovedones_btnmc/btn");
    EXPECT_TRUE(shows("Bronze Medal"));
    EXPECT_EQ(get("medal"), "Bronze");
    EXPECT_EQ(get("scplay_medal"), "Silver");
    EXPECT_EQ(get("scplay_target"), "100");
    const auto reached = saves();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0]["score"], "50");
    EXPECT_EQ(reached[0]["targetvar"], "Bronze");
    const auto uploads = requests("save_img_cert_medal.php");
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0]["filename"], get("stud_id") + "_" + topicId + "_bronze_medal.jpg");
    EXPECT_EQ(uploads[0]["belt"], "Bronze");
    shot("score-play-bronze");

    tap("sendyourlovedones_btnmc/btn");
    EXPECT_THAT(shell->calls, testing::Contains("onClick_ShareMedal"));
    tap("close_btnmc/btn");
    forgetRequests();

    answerRight(20);
    answerWrongly(*this);
    waitFor("replay_btnmc");
    run(1000);
    EXPECT_EQ(textAt("scoreplayscreen/num_txt"), "20");
    const auto ended = saves();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["score"], "20");
    EXPECT_EQ(ended[0]["targetvar"], "Silver");
    shot("score-play-run-over");

    tap("replay_btnmc");
    waitUntil([this] { return canAnswer(*this); }, "the replay's first question");
    EXPECT_EQ(get("cQ"), "0");
    EXPECT_EQ(get("scplay_target"), "100");
    answerRight(10);
    waitForText("10 in a row!");
}

} // namespace
} // namespace velmora
