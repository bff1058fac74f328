/*
 * Checks a score-play run from the inside, starting on a topic loaded directly instead of walking
 * there by taps. The keys given to the fixture's entry decide the student's score, the tops and
 * the medal targets, and so what the run aims at. The main root's state is noted at the start, and
 * the tests compare against it later to tell a run that goes on from one that has left the topic.
 */
#include "contests/score_play_entry.h"
#include "contests/score_run.h"
#include "contracts/main_screens.h"
#include "contracts/main_states.h"
#include "contracts/topic_loader.h"
#include "navigation/main_module.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "registry/keys/contests.h"
#include "registry/keys/funzone.h"
#include "registry/keys/play.h"
#include "registry/keys/topics.h"
#include "support/answering.h"

namespace velmora {
namespace {

/// Score play on the main root, entered as the belts-or-score choice enters it once the topic has loaded.
class ScorePlay : public MainModule {
protected:
    // Can be called again within a test, as each call starts the app and the run from the
    // beginning with its own keys.
    void enter(const QString& keys = {}) {
        start();
        practise();
        enterScorePlay(*this, keys);
        // Read last, once the first question is up, because states passed on the way in would not
        // match the run's.
        inPlay = rootState();
    }

    void answerRight(int times) {
        for (int answer = 0; answer < times; ++answer)
            answerRightly(*this);
    }

    std::vector<drive::Exchange> saves() { return requests("update_scoreplay.php"); }

    /// The main root's state during the run, which it leaves only by a way out of the topic.
    int inPlay = 0;
};

TEST_F(ScorePlay, FiftyRightEarnBronzeThenTheRunGoesOnToSilverUntilASlip) {
    enter("stud_myscore=0");
    EXPECT_EQ(get("scplay_medal"), "Bronze");
    EXPECT_EQ(get("scplay_target"), "50");
    // The callback runs with the certificate still open and finds the count already at 0, so the
    // reset comes with the medal and not with the closing.
    playToBronzeAndReplay(*this, "642", [this] {
        EXPECT_EQ(get("cQ"), "0");
        EXPECT_FALSE(canAnswer(*this)) << "the certificate lies over the question";
    });
    EXPECT_EQ(rootState(), inPlay) << "no task was played";
}

TEST_F(ScorePlay, TheScoreboardShowsTheTopperTargetWithoutChangingIt) {
    // 240 is past the gold target of 200 and the city's 220 but below the state's 260, so the run
    // aims at 260 + 1 = 261.
    enter("stud_myscore=240 stud_cscore=220 stud_sscore=260 stud_nscore=400");
    EXPECT_EQ(get("scplay_medal"), "State Toper");
    EXPECT_EQ(get("scplay_target"), "261");
    EXPECT_EQ(textAt("targetsmc/aim_txt"), "261");
    EXPECT_EQ(textAt("targetsmc/ctmc/target_txt"), "220");
    EXPECT_EQ(textAt("targetsmc/stmc/target_txt"), "260");
    EXPECT_EQ(textAt("targetsmc/ntmc/target_txt"), "400");
    // With the state top aimed at and the city top passed, stmc and ctmcy both have to stand at
    // state 2.
    EXPECT_EQ(dynamic_cast<Clip*>(key::main_base.clip()->find("spscores/targetsmc/toppers/stmc"))->state(), 2);
    EXPECT_EQ(dynamic_cast<Clip*>(key::main_base.clip()->find("spscores/targetsmc/toppers/ctmcy"))->state(), 2);

    // A run that ends low keeps the target it was after.
    answerRight(3);
    answerWrongly(*this);
    tap("replay_btnmc");
    waitUntil([this] { return canAnswer(*this); }, "the replay's first question");
    EXPECT_EQ(get("scplay_medal"), "State Toper");
    EXPECT_EQ(get("scplay_target"), "261");
}

TEST_F(ScorePlay, OnlyATaskMedalLeadsToTheTaskScreen) {
    for (const QString task : {"no", "yes"}) {
        // The medal won matches taskmedal in both passes, so tstaskplay alone decides the outcome.
        // Three answers are enough because bm_target=3 replaces the usual 50.
        enter("stud_myscore=0 bm_target=3 taskmedal=Bronze taskmedalachieved=no tstaskplay=" + task);
        answerRight(3);
        waitFor("close_btnmc/btn");
        tap("close_btnmc/btn");
        // The "no" pass needs this time most: it shows that the root stays where it was, not
        // merely that it has yet to move.
        run(500);
        EXPECT_EQ(rootState(), task == "yes" ? int(root::ts) : inPlay) << task.toStdString();
        EXPECT_EQ(mainScreen(Screen::taskcompmc).isOpen(), task == "yes") << task.toStdString();
        EXPECT_EQ(get("taskmedalachieved"), task);
    }
}

TEST_F(ScorePlay, TheScoreboardsCloseSavesTheRunAndLeaves) {
    enter("stud_myscore=0");
    answerRight(4);
    forgetRequests();
    tap("cbtnmc");
    // Counted right after the tap, with no wait for the topic list, so the save must go out with
    // the close and not with the later change of screen.
    ASSERT_EQ(saves().size(), 1u);
    EXPECT_EQ(saves()[0]["score"], "4");
    EXPECT_EQ(get("stud_myscore"), "4");
    waitUntil([] { return rootState() == root::showtopics; }, "the topic list");
}

TEST_F(ScorePlay, TheTrophyShowsTheTopicsNationalToppersOverTheRunUntilTheBackKey) {
    enter("stud_myscore=0");
    answerRight(2);
    // Clears earlier events, so that the exact list below proves that the tap reports one event
    // and no other.
    forgetEvents();
    tap("nyr_btn");
    waitFor("toppers/back_btn");
    run(1000);
    EXPECT_EQ(nativeScreens(), QStringList{"toppers"});
    shot("score-play-toppers");
    const auto asked = requests("topic_toppers");
    ASSERT_EQ(asked.size(), 1u);
    // 642 is the curtopicid that enterScorePlay sets.
    EXPECT_EQ(asked[0]["topic_id"], "642");
    EXPECT_EQ(asked[0]["filter"], "national");
    EXPECT_EQ(events(), QStringList{"topicranks"});
    EXPECT_FALSE(canAnswer(*this)) << "the toppers cover the question";

    pressBack();
    EXPECT_TRUE(nativeScreens().isEmpty());
    EXPECT_TRUE(canAnswer(*this)) << "the run goes on where it was";
    EXPECT_EQ(rootState(), inPlay);
    answerRight(1);
    // Two answers before the toppers and one after make 3, so the count has outlived the visit.
    EXPECT_EQ(get("cQ"), "3");
}

} // namespace
} // namespace velmora
