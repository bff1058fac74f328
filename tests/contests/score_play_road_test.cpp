/*
 * Reaches score play by taps through the app's own screens and checks what each way out of a run
 * saves and leaves on screen. The fixture opens the topic list once per test and then goes from
 * that list to a run's first question as often as needed. Saves are counted from the recorded
 * requests, which a test clears just before the step it measures, so that a doubled save shows as
 * a count of two.
 */
#include "play/level_play.h"

#include "contests/score_play_entry.h"

#include "contracts/main_screens.h"
#include "platform/display/picture.h"
#include "platform/net/request.h"
#include "registry/keys/contests.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

/// Score play reached as a student reaches it: by taps, after two levels of a topic of the student's own class.
class ScorePlayRoad : public LevelPlay {
protected:
    // The default for openScorePlay; a test that needs a medal sooner passes its own values for
    // the same six keys.
    static constexpr auto medalTargets =
        "bm_target=50 sm_target=100 gm_target=200 bm_complexity=50 sm_complexity=4 gm_complexity=3";

    void clearPracticeLevel() {
        playCurrentLevel();
        pickCard();
        // The number of answers comes from the level's own question count, so this holds for
        // levels of different length.
        for (int answered = 0; answered < key::cltotq(); ++answered)
            answerRight();
        nextFromLevelMessage();
    }

    /// From the topic list, whose first topic has its two levels cleared, to a run's first question.
    void openScorePlay(const QString& targets = medalTargets) {
        // Without a main root the app has not been opened yet. On later calls in a test the topic
        // list must already be showing, and `targets` then has no effect.
        if (!key::main_base)
            openTopics(2, targets);
        tap("topicbtnmc0");
        waitFor("nonstopplay_btnmc");
        tap("nonstopplay_btnmc");
        startsRun();
    }

    // Serves after the play button and after the replay button alike: either way the run has begun
    // once a question can be answered.
    void startsRun() {
        waitUntil([this] { return canAnswer(*this); }, "a run's first question");
    }

    // This overload hides the inherited answerRight that takes no argument. The using line below
    // brings that one back for clearPracticeLevel, and the qualified call keeps the loop on the
    // base version.
    void answerRight(int times) {
        for (int answer = 0; answer < times; ++answer)
            LevelPlay::answerRight();
    }
    using LevelPlay::answerRight;

    // Holds what was requested since the last forgetRequests, so a count means something only
    // after a clear at the right moment.
    std::vector<drive::Exchange> saves() { return requests("update_scoreplay.php"); }

    /// The medal drawn on the scoreboard's target badge.
    static QString badgeMedal() {
        // The cast is to a reference, so a badge of some other type throws and fails the test
        // there.
        return dynamic_cast<Picture&>(*mainScreen(Screen::spscores).clip()->find("targetsmc/medal_pic")).pictureName();
    }
};

TEST_F(ScorePlayRoad, TwoLevelsOpenScorePlayWhereFiftyRightEarnBronzeAndASlipEndsTheRun) {
    // The medal targets, as the sign-in's user record brings them.
    openTopics(0, medalTargets);
    tap("topicbtnmc0");
    waitForText("Clear 2 levels to open");
    tap("achieve_belts_btnmc");
    clearPracticeLevel();
    clearPracticeLevel();
    // Leaving and tapping the topic again makes the app choose its way in from the new number of
    // cleared levels.
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitFor("nonstopplay_btnmc");
    EXPECT_FALSE(shows("Clear 2 levels to open"));
    // playToBronzeAndReplay expects exactly one save, counted from here.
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

TEST_F(ScorePlayRoad, LeavingHalfWayByTheMenuOrTheBackKeySavesTheRunOnce) {
    openScorePlay();
    answerRight(3);
    forgetRequests();
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");
    // Two more seconds pass before counting, to give a second save the time to turn up. The same
    // wait stands before the other counts in these tests.
    run(2000);
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0]["score"], "3");
    EXPECT_EQ(saves()[0]["targetvar"], "Bronze");
    EXPECT_EQ(get("stud_myscore"), "3");
    EXPECT_FALSE(mainScreen(Screen::spscores).isOpen()) << "the scoreboard goes with the run";
    shot("score-play-left-half-way");

    // The back key is the run's again once the milestone's praise has gone.
    openScorePlay();
    answerRight(10);
    waitForText("10 in a row!");
    // While the praise is up the back key belongs to it, and after the 2.5 seconds below it
    // belongs to the run again. Pressing it earlier would test the praise, not the way out.
    EXPECT_EQ(get("backkeypos"), "scoreplay_pop");
    run(2500);
    EXPECT_FALSE(shows("10 in a row!"));
    EXPECT_EQ(get("backkeypos"), "showtopics");
    forgetRequests();
    pressBack();
    // The back key goes as far as the chapters, whereas the menu's way back stops at the topic
    // list.
    waitFor("chapterbtnmc0");
    run(2000);
    ASSERT_EQ(saves().size(), 1u);
    // The second run counts from zero: 10, not 13 with the three of the run before.
    EXPECT_EQ(saves()[0]["score"], "10");
}

TEST_F(ScorePlayRoad, ARunWhoseSaveWaitsForTheServerStandsWhenTheTopicOpensAgain) {
    openScorePlay();
    // The failure is asked for 200 times so that repeated tries go on failing while the topic is
    // left and opened again.
    for (int time = 0; time < 200; ++time)
        failRequest("update_scoreplay.php");
    answerRight(3);
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");
    run(2000);
    tap("topicbtnmc0");
    waitFor("nonstopplay_btnmc");
    // No save has got through by now, so the 3 has to come from the run still waiting to be sent.
    EXPECT_EQ(get("stud_myscore"), "3") << "the score record is read as the server will hold it";
    EXPECT_EQ(get("personal_top_score"), "3");
}

TEST_F(ScorePlayRoad, TheScoreboardsCloseSavesTheRunAndLeavesTheTopicListBare) {
    openScorePlay();
    answerRight(10);
    waitForText("10 in a row!");
    forgetRequests();
    // The close is tapped while the praise for ten is still up, so the clean-up has to take a
    // message away along with the run.
    tap("spscores/cbtnmc");
    waitFor("topicbtnmc0");
    run(2000);
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0]["score"], "10");
    // Nothing of the run stays over the list: no question, scoreboard or praise.
    EXPECT_EQ(key::main_base.clip()->find("topicmc"), nullptr);
    EXPECT_FALSE(canAnswer(*this));
    for (const MainScreen screen : {Screen::spscores, Screen::popmsg_mc, Screen::scoreplaygameon})
        EXPECT_FALSE(mainScreen(screen).isOpen()) << screen.name;
    EXPECT_FALSE(shows("10 in a row!"));
    EXPECT_FALSE(shows("for Bronze"));
    EXPECT_EQ(get("backkeypos"), "showtopics");
    shot("score-play-closed-by-the-scoreboard");
}

TEST_F(ScorePlayRoad, ASlipSavesTheRunAndNeitherWayOutOfTheEndSavesItAgain) {
    for (const bool byKey : {false, true}) {
        openScorePlay();
        answerRight(2);
        // Cleared before the slip, so the single save counted below is the slip's own and a second
        // one from leaving would make it two.
        forgetRequests();
        answerWrongly(*this);
        waitFor("replay_btnmc");
        if (byKey)
            pressBack();
        else
            tap("scoreplayscreen/close_btnmc");
        waitFor(byKey ? "chapterbtnmc0" : "topicbtnmc0");
        run(2000);
        ASSERT_EQ(saves().size(), 1u) << byKey;
        EXPECT_EQ(saves()[0]["score"], "2");
        // The back key ended on the chapters, while openScorePlay starts from the topic list, so
        // this goes back there.
        if (byKey)
            tap("chapterbtnmc0");
    }
}

TEST_F(ScorePlayRoad, TheBadgeShowsTheMedalAimedAtAfterEachWinAndOnReplay) {
    // Targets of 3, 6 and 9 bring each medal within a few answers and stay clear of the praise at
    // ten.
    openScorePlay("bm_target=3 sm_target=6 gm_target=9 bm_complexity=50 sm_complexity=4 gm_complexity=3");
    EXPECT_EQ(badgeMedal(), "3rd-place-medal");
    answerRight(3);
    waitFor("spscores/close_btnmc/btn");
    // The certificate covers the run until closed, and the badge is read after that: Bronze is won
    // at 3, so it now shows the Silver picture.
    tap("spscores/close_btnmc/btn");
    EXPECT_EQ(get("scplay_medal"), "Silver");
    EXPECT_EQ(badgeMedal(), "2nd-place-medal");
    answerWrongly(*this);
    waitFor("replay_btnmc");
    tap("replay_btnmc");
    startsRun();
    EXPECT_EQ(badgeMedal(), "2nd-place-medal");
    // Six and not three, since the replay began from zero and Silver stands at 6.
    answerRight(6);
    waitFor("spscores/close_btnmc/btn");
    tap("spscores/close_btnmc/btn");
    EXPECT_EQ(badgeMedal(), "1st-place-medal");
    // Time for buttons that were still to appear; without it the check below would pass too early
    // to mean anything.
    run(1500);
    EXPECT_FALSE(shows("Share")) << "a certificate closed as soon as it could be keeps its buttons away";
    shot("score-play-aiming-at-gold");
}

using NewStudent = Journey;

// TEST_F takes its suite name from the alias, so this runs on a plain Journey and without the
// helpers of the fixture above. The class must count as her own without a new sign-in, or the
// topic would refuse score play.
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
    clearLevels(*this, key::topicIdArray[0], 2);
    // The topic is left and opened again, because the notice seen above was chosen with no level
    // cleared.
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
