/*
 * Plays the weekly contest through the app's own screens and checks the variables, the visible
 * texts and the requests that come of it. A test prepares what the server will say, moves the main
 * root to the contest, answers questions and leaves by the back key or a button. The preparation
 * has to come before the move, because the contest takes its id, scores and target from the reply
 * to get_wcontest_info.php. Several tests empty the record of requests just before the step they
 * count, so that earlier saves do not blur it.
 */
#include "contests/score_play_entry.h"
#include "contracts/back_key.h"
#include "contracts/navigation.h"
#include "contracts/topic_loader.h"
#include "navigation/main_module.h"
#include "platform/net/request.h"
#include "play/level_play.h"
#include "registry/keys/contests.h"
#include "registry/keys/shell.h"
#include "support/answering.h"

namespace velmora {
namespace {

class WeeklyContest : public MainModule {
protected:
    /// Another student's score in this week's contest.
    void rivalScores(const QString& number, int score) {
        // The three requests build on one another: field 2 of the sign-in reply is the rival's
        // student id, and field 8 of the contest reply, counted from 0, is the contest's id, such
        // as 202652 in a canned reply below.
        const net::Form signIn("userlogin_multiple.php", {{"paytmphone", number}, {"device_id", "rival"}});
        const QString rival = askServerAsAnotherDevice(signIn).fields("-$^$-")[2];
        const QString contest =
            askServerAsAnotherDevice(net::Form("get_wcontest_info.php", {{"stud_id", rival}})).fields("-$^$-")[8];
        askServerAsAnotherDevice(net::Form(
            "save_wc_scores.php", {{"stud_id", rival}, {"wc_score", score}, {"wc_id", contest}, {"wc_save", "yes"}}));
    }

    /// Starts the app and then opens the contest from the zone chooser.
    void open(const std::function<void()>& beforehand = {}) {
        // The preparation runs when the app is already up, so it may talk to the server or set
        // variables, and before the move that fetches the contest; a reply set up after the move
        // would come too late.
        start();
        practise();
        if (beforehand)
            beforehand();
        // As the zone chooser's contest button does.
        moveMainRoot(root::wcontest);
        // The play button comes once the contest's reply has been accepted, so tests of a refused
        // or failed reply make the move themselves.
        waitFor("playwoc");
    }

    void play() {
        // Needs a contest opened by open() and a student with a name; without one the tap brings
        // up a form and no question.
        tap("playwoc");
        waitUntil([this] { return canAnswer(*this); }, "the first question");
    }
};

TEST_F(WeeklyContest, ReachingTheTopScoreLeadsTheContestAndTheBackKeyGivesTheQuestionsBack) {
    open([this] { rivalScores("9000000002", 3); });
    EXPECT_EQ(get("wc_target"), "3");
    EXPECT_EQ(get("wc_target_name"), "Student");
    play();
    EXPECT_EQ(key::base.node(), mainScreen(Screen::w_contest_mc).clip());
    // The rival has 3 points, yet the first mark shown during play is the 50 needed to qualify.
    EXPECT_EQ(textAt("w_contest_mc/targettxt"), "50");

    // Drawing level is enough to lead: 3 right answers equal the rival's 3, and the target moves
    // on to 100 with nobody's name beside it.
    for (int answer = 0; answer < 3; ++answer)
        answerRightly(*this);
    waitForText("To IncRease");
    EXPECT_EQ(get("wc_target"), "100");
    EXPECT_EQ(get("wc_target_name"), "");
    tap("showtoppermsg/proceed_btnmc");
    // One more right answer makes 4 points, and the wrong one ends the attempt, which ranks first
    // against the rival's 3.
    answerRightly(*this);
    answerWrongly(*this);
    waitFor("trybtn");
    EXPECT_EQ(get("wc_rank"), "1");
    EXPECT_EQ(get("wcscore"), "4");

    pressBack();
    waitFor("wcontest_btnmc");
    // Both the clip and the key base have to be given up: a base still on the contest would keep
    // answers from reaching the main root.
    EXPECT_EQ(key::base.node(), key::main_base.node());
    EXPECT_FALSE(mainScreen(Screen::w_contest_mc).clip());

    // A topic played next answers to the main root.
    tapText("Train now");
    tap("maths_pro_btnmc");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    enterScorePlay(*this, "stud_myscore=0");
    answerRightly(*this);
    EXPECT_EQ(get("cQ"), "1");
    // The topic's question was counted in cQ, while the contest's score stays at the 4 it had.
    EXPECT_EQ(get("wcscore"), "4");
    moveMainRoot(root::wcontest);

    // The stored score carries on at the next visit.
    waitFor("playwoc");
    EXPECT_EQ(get("wcscore"), "4");
}

TEST_F(WeeklyContest, AnAttemptLeftHalfWayKeepsItsPointsAndASlipIsSavedOnlyOnce) {
    open();
    play();
    for (int answer = 0; answer < 3; ++answer)
        answerRightly(*this);
    // The answers above are dropped from the record, so the one save counted below belongs to
    // leaving.
    forgetRequests();
    pressBack();
    waitFor("wcontest_btnmc");
    // A second save would have this long to turn up before the count.
    run(1000);
    auto saved = requests("save_wc_scores.php");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["wc_score"], "3");

    tap("wcontest_btnmc");
    waitFor("playwoc");
    EXPECT_EQ(get("wcscore"), "3") << "the next visit goes on from there";
    play();
    // The attempt resumes at 3, so this answer makes the 4 that the slip then saves.
    answerRightly(*this);
    forgetRequests();
    answerWrongly(*this);
    waitFor("trybtn");
    pressBack();
    waitFor("wcontest_btnmc");
    run(1000);
    saved = requests("save_wc_scores.php");
    ASSERT_EQ(saved.size(), 1u) << "the slip's save, and no second one on leaving";
    EXPECT_EQ(saved[0]["wc_score"], "4");
}

TEST_F(WeeklyContest, ALeaderIsAimedAtTheNextHundredAndToldOfNobody) {
    open([this] {
        // Counted from 0, field 10 is the student's own score, 120, and fields 11 and 12 are the
        // top score, 60, and its holder. 120 is past both 60 and the first hundred, so the target
        // is 200.
        replyWith("get_wcontest_info.php",
                  "success-$^$-2-$^$-Even and Odd-$^$-2_even_and_odd-$^$-Even and odd-$^$-2_1_even_and_odd-$^$-"
                  "c2_2_1.so-$^$-60-$^$-202652-$^$--$^$-120-$^$-60-$^$-Ravi-$^$-");
    });
    EXPECT_EQ(get("wc_target"), "200");
    EXPECT_EQ(get("wc_target_name"), "");
    EXPECT_TRUE(shows("TARGET"));
    EXPECT_TRUE(shows("200"));
    play();
    EXPECT_EQ(textAt("w_contest_mc/targettxt"), "200");
    EXPECT_EQ(textAt("w_contest_mc/tb"), "");
    answerRightly(*this);
    // Time for a pop-up to appear, without which its absence would prove nothing.
    run(3000);
    EXPECT_FALSE(shows("To beat")) << "nobody is named";
}

TEST_F(WeeklyContest, TopicFoldersThatAreNotPlainNamesAreRefused) {
    start();
    practise();
    // Field 3 is the topic's folder. Here it is "..", which as a path means the parent folder and
    // not a folder of that name.
    replyWith("get_wcontest_info.php",
              "success-$^$-2-$^$-Even and Odd-$^$-..-$^$-Even and odd-$^$-2_1_even_and_odd-$^$-c2_2_1.so"
              "-$^$-60-$^$-202652-$^$--$^$-0-$^$--$^$--$^$-");
    // Not open(), which would wait for a play button that must not come.
    moveMainRoot(root::wcontest);
    run(3000);
    EXPECT_FALSE(canTap("playwoc"));
    EXPECT_EQ(get("wcfile"), QString());
    pressBack();
    waitFor("wcontest_btnmc");
    EXPECT_EQ(key::base.node(), key::main_base.node());
}

TEST_F(WeeklyContest, AContestThatCannotOpenHasAWayBack) {
    start();
    practise();
    failRequest("get_wcontest_info.php");
    moveMainRoot(root::wcontest);
    // The failed request leaves the waiting message up, and its own back button has to lead out as
    // the back key does elsewhere.
    run(3000);
    EXPECT_TRUE(shows("Opening the weekly contest.."));
    tap("wait_back_btn");
    waitFor("wcontest_btnmc");
    EXPECT_EQ(key::base.node(), key::main_base.node());
    EXPECT_FALSE(mainScreen(Screen::w_contest_mc).clip());
}

TEST_F(WeeklyContest, QualifyingAtFiftyWaitsForTheProceedAndASlipThenShowsTheRank) {
    // The server keeps scores only for the contest of its own week, which runs on the real calendar.
    setup.startTime = QDateTime::currentDateTime();
    int year = 0;
    // weekNumber() also gives the year that the ISO week belongs to, which around New Year can
    // differ from the date's own. Week 52 of 2026 becomes 2026 * 100 + 52 = 202652.
    const int week = setup.startTime.date().weekNumber(&year);
    open([this, contest = QString::number(year * 100 + week)] {
        replyWith("get_wcontest_info.php",
                  "success-$^$-2-$^$-Even and Odd-$^$-2_even_and_odd-$^$-Even and odd-$^$-2_1_even_and_odd-$^$-"
                  "c2_2_1.so-$^$-300-$^$-" +
                      contest + "-$^$--$^$-49-$^$-80-$^$-Ravi-$^$-");
    });
    EXPECT_TRUE(shows("TO QUALIFY"));
    play();
    forgetRequests();
    // From the 49 in the reply, one right answer reaches 50. That qualifies the student, saves the
    // score once and names Ravi's 80 as the next mark.
    answerRightly(*this);
    waitForText("Score 80 To beat Ravi!");
    EXPECT_EQ(requests("save_wc_scores.php").size(), 1u);
    EXPECT_FALSE(canAnswer(*this)) << "the pop-up holds the next question";
    tap("showqmsg/proceed_btnmc");
    answerWrongly(*this);
    // With 50 points the slip leads to the rank and this button, where the lower scores in the
    // tests above end at trybtn.
    waitFor("playag");
    EXPECT_EQ(textAt("qmc/urscore/txt"), get("wc_rank"));
}

TEST_F(WeeklyContest, AStudentWithoutANameSaysWhoEntersOrStepsOutOfTheContest) {
    for (const bool saves : {true, false}) {
        SCOPED_TRACE(saves ? "saved" : "cancelled");
        // Set after the start and before the contest opens, so that the play button finds no name
        // and asks for one.
        open([] { set("cert_name=none"); });
        tap("playwoc");
        waitFor("olympiad_form/save_btn");
        EXPECT_EQ(nativeScreens(), QStringList{"olympiad_form"});
        EXPECT_FALSE(canAnswer(*this));
        if (saves) {
            fill("olympiad_form/name", "Asha Rao");
            fill("olympiad_form/school", "Hill Top");
            tap("olympiad_form/save_btn");
            waitUntil([this] { return canAnswer(*this); }, "the first question");
            EXPECT_EQ(get("cert_name"), "Asha Rao");
            EXPECT_EQ(get("wcschool_name"), "Hill Top");
            EXPECT_EQ(key::base.node(), mainScreen(Screen::w_contest_mc).clip());
        } else {
            tap("olympiad_form/cancel_btn");
            waitFor("wcontest_btnmc");
            EXPECT_EQ(key::base.node(), key::main_base.node());
            EXPECT_FALSE(mainScreen(Screen::w_contest_mc).clip());
            // Stepping out of the form closes the contest but must not close the app.
            EXPECT_FALSE(driver().device().exited);
        }
        EXPECT_TRUE(nativeScreens().isEmpty());
        // The second round starts the app afresh, so the first has to end it.
        if (saves)
            quit();
    }
}

TEST_F(WeeklyContest, TheToppersOfTheWeekLieOverTheContestUntilTheBackKey) {
    open([this] { rivalScores("9000000002", 3); });
    play();
    // With 1 point the student stays behind the rival's 3, which keeps the rival first in the
    // list.
    answerRightly(*this);
    tap("viewtopers_btnmc");
    waitFor("toppers/back_btn");
    run(1000);
    EXPECT_EQ(nativeScreens(), QStringList{"toppers"});
    EXPECT_TRUE(shows("Weekly Contest"));
    EXPECT_TRUE(shows("1. Student")) << "this week's rival";
    shot("weekly-contest-toppers");
    const auto asked = requests("contest_toppers");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]["contest_id"], get("wc_id"));
    EXPECT_EQ(asked[0]["filter"], "national");
    EXPECT_FALSE(canAnswer(*this)) << "the toppers cover the question";

    // The back key takes away the top screen alone: the question beneath can be answered again,
    // and the score goes on from 1 to 2.
    pressBack();
    EXPECT_TRUE(nativeScreens().isEmpty());
    EXPECT_TRUE(canAnswer(*this)) << "the contest goes on where it was";
    EXPECT_EQ(get("wcscore"), "1");
    answerRightly(*this);
    EXPECT_EQ(get("wcscore"), "2");
}

/// The contest by taps from the zone chooser, and then a topic's levels.
class AfterTheContest : public LevelPlay {};

TEST_F(AfterTheContest, TheBackKeyLeavesTheContestAndATopicsLevelThenPlaysOnTheMainRoot) {
    start();
    // The panel's live battle opens the zone chooser.
    tap("student_panel/battle_btn");
    run(500);
    tap("wcontest_btnmc");
    tap("playwoc");
    waitUntil([this] { return canAnswer(*this); }, "the contest's first question");
    answerRightly(*this);
    answerWrongly(*this);
    waitFor("trybtn");
    pressBack();
    waitFor("wcontest_btnmc");
    EXPECT_EQ(key::base.node(), key::main_base.node()) << "the main root asks the questions again";

    // A student with a name, whom the score record does not ask for one.
    askServer(net::Form("savestudentnamengender.php",
                        {{"stud_id", key::stud_id()}, {"cert_name", "Asha"}, {"cert_gender", "female"}}));
    tapText("Train now");
    tap("maths_pro_btnmc");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    // From here the record holds the level's requests alone, for the two counts at the end.
    forgetRequests();
    chooseBelts();
    playCurrentLevel();
    pickCard("card03");
    waitUntil([this] { return canAnswer(*this); }, "the level's first question");
    EXPECT_EQ(textAt("numoftotq_txt"), "1 of 3");
    // Three of the four answers are right, which completes the level's 3 questions; the wrong one
    // adds nothing to the score of 3.
    answerRight();
    answerWrong();
    answerRight();
    answerRight();
    nextFromLevelMessage();
    EXPECT_FALSE(mainScreen(Screen::w_contest_mc).clip());
    EXPECT_EQ(requests("save_wc_scores.php").size(), 0u) << "the level's answers are not the contest's";
    const auto levels = requests("update_streaks.php");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]["score"], "3");
    EXPECT_EQ(levels[0]["clevel"], "1");
    EXPECT_EQ(key::clevel(), 2);
}

} // namespace
} // namespace velmora
