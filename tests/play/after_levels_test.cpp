/*
 * Plays levels through the screens as a student does, by taps, answers and the back key, and
 * checks what comes once a level or its clock ends. Each test first opens the topics, chooses the
 * belts and starts a level, since the later screens are reached only through play. Results are
 * read from two sides: texts and buttons on the stage, and the shared `key::` variables that the
 * screens use. A few tests also set such a variable, or call a screen's function, to bring about a
 * case that taps alone would not.
 */
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/sharing.h"
#include "play/level_play.h"
#include "registry/keys/belts.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"

namespace velmora {
namespace {

/// What follows a level: the films and their counts, the qualifier's line and clock, the break, the certificate.
class AfterLevels : public LevelPlay {
protected:
    // Null both when nothing is at the path and when what is there is no `Clip`, so callers check
    // before use.
    Clip* clipAt(const QString& path) { return dynamic_cast<Clip*>(key::main_base.node()->find(path)); }

    /// Plays up to the White qualifier, through the level before it when `finished` is 1, and checks that its line
    /// tells the seconds that its clock then runs.
    void expectQualifierSeconds(int finished, int seconds) {
        openTopics(finished);
        chooseBelts();
        if (finished == 1) {
            playCurrentLevel();
            pickCard();
            // Goes by what shows up and not by a number of questions: each round waits for a
            // question or the level message, whichever is first, and answers only if it is a
            // question.
            while (!canTap("msgmc/genmsg_mc/clip/next_btn")) {
                waitUntil([this] { return canAnswer(*this) || canTap("msgmc/genmsg_mc/clip/next_btn"); },
                          "a question or the level message", 30'000);
                if (canAnswer(*this))
                    answerRight();
            }
            nextFromLevelMessage();
            // Makes sure that the cleared level has left `reloads` set, the state in which the
            // qualifier is then opened.
            ASSERT_TRUE(key::reloads());
        }
        playCurrentLevel();
        waitForText(QString("in %1 seconds").arg(seconds));
        tap("play_btn");
        waitUntil([] { return key::timerstarted(); }, "the clock to start");
        EXPECT_EQ(key::timesec(), seconds);
    }
};

TEST_F(AfterLevels, ThePracticeFilmCountsEveryAnswerAndTheRightOnes) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    // One wrong answer among four makes the two counters differ, 4 and 3, so that neither can pass
    // for the other.
    for (const bool right : {true, false, true, true}) {
        waitUntil([this] { return canAnswer(*this); }, "a question");
        right ? answerRight() : answerWrong();
    }
    const QString counter = "msgmc/genmsg_mc/brainmc/counter/";
    waitUntil([&] { return textAt(counter + "total_txt") == "4"; }, "all four answers counted");
    waitUntil([&] { return textAt(counter + "answered_txt") == "3"; }, "the three right ones counted");
    waitFor("msgmc/genmsg_mc/clip/next_btn", 30'000);
}

TEST_F(AfterLevels, TheQualifierFilmCountsItsAnswersAndTheBackKeyKeepsTheCertificate) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    tap("play_btn");
    answerQualifier({true, false, true, true});
    runOutTheClock();
    waitUntil([this] { return !textAt("brainmc/counter/total_txt").isEmpty(); }, "the qualifier's counter");
    // `backkeypos` names the place that the back key acts on. It is checked during the film and
    // again on the time-up screen, as it has to follow each change.
    EXPECT_EQ(key::backkeypos(), "brain_anim");
    waitUntil([this] { return textAt("brainmc/counter/total_txt") == "4"; }, "the qualifier's four answers");
    waitUntil([this] { return textAt("brainmc/counter/answered_txt") == "3"; }, "its three right ones");
    waitForText("Did you reach the target?", 30'000);
    waitForText("Target reached!");

    waitFor("proceedbtn1");
    EXPECT_EQ(key::backkeypos(), "timeup");
    // The second press would show a first one that had quietly changed the state, and the half
    // second after each lets anything it started play out.
    for (int press = 0; press < 2; ++press) {
        pressBack();
        run(500);
    }
    EXPECT_TRUE(canTap("proceedbtn1")) << "the back key leaves the time-up screen as it is";
    proceedToLevelMessage();
    // The belt is saved once, and the presses of the back key have not sent it again.
    EXPECT_EQ(requests("update_beltcomplete.php").size(), 1U);
}

TEST_F(AfterLevels, TheQualifiersLineTellsTheSecondsOfItsClock) {
    expectQualifierSeconds(2, 59);
}

TEST_F(AfterLevels, AfterAClearedLevelTheLineTellsTheSecondsThatWhiteKeeps) {
    expectQualifierSeconds(1, 60);
}

TEST_F(AfterLevels, ALostLifeLeadsToTheWorkedAnswerOrStraightToTheNextQuestion) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    // The round with a worked answer comes first, because the other sets `showAnswerAvail` to
    // \"no\" and this test does not set it back.
    for (const bool worked : {true, false}) {
        SCOPED_TRACE(worked);
        waitUntil([this] { return canAnswer(*this); }, "a question");
        answerWrongly(*this);
        waitForText("Oops!");
        if (!worked)
            // As a question without a worked answer leaves it.
            key::showAnswerAvail = "no";
        // Takes either outcome, so that the wrong one fails at the check below instead of running
        // out the wait.
        waitUntil([this] { return canTap("gotit_btnmc") || canAnswer(*this); }, "what follows the lost life", 60'000);
        EXPECT_EQ(canTap("gotit_btnmc"), worked);
        if (worked) {
            EXPECT_FALSE(canAnswer(*this)) << "the next question waits for the got-it button";
            tap("gotit_btnmc");
        }
    }
    waitUntil([this] { return canAnswer(*this); }, "the next question");
}

TEST_F(AfterLevels, TheQualifierClockRunsItsSecondsOrElseAMinuteAndThenTheTimeIsUp) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    tap("play_btn");
    // 58 is a usable count and is kept. Zero, a negative number and a word that is no number each
    // give the full 60.
    for (const auto& [held, seconds] : {std::pair{"58", 58}, {"0", 60}, {"-5", 60}, {"none", 60}}) {
        SCOPED_TRACE(held);
        // The seconds that the clock finds when its start count ends.
        waitUntil([] { return mainScreen(Screen::countdownmc).isOpen(); }, "the start count");
        key::timesec = QString(held);
        // Steps of 10 ms find the start of the clock to within one step, which the exact times
        // below depend on. After 10 seconds the loop gives up and the assertion reports it.
        for (int waited = 0; !key::timerstarted() && waited < 10'000; waited += 10)
            run(10);
        ASSERT_TRUE(key::timerstarted());
        // The hundredths of the time left: 99 after the first of a hundred ticks, and none at the end.
        const int tickMs = seconds * 10;
        // With 58 seconds a tick is 580 ms: at 570 ms the text still says 100, and 10 ms later 99.
        run(tickMs - 10);
        EXPECT_EQ(textAt("countdownmc/txt_time"), "100");
        run(10);
        EXPECT_EQ(textAt("countdownmc/txt_time"), "99");
        // Stops 30 ms before the end and then steps 30 ms past it. For 58 seconds this runs 57,390
        // ms on top of the first 580, to 57,970, and the next 60 reach 58,030. The margin covers
        // the 10 ms by which the start may be noticed late.
        run(seconds * 1000 - 30 - tickMs);
        EXPECT_TRUE(key::timerstarted());
        EXPECT_FALSE(shows("Time's up!"));
        run(60);
        EXPECT_FALSE(key::timerstarted());
        EXPECT_TRUE(shows("Time's up!"));
        // Beneath the time-up banner, which covers it.
        const std::vector<Node*> shown = drive::nodesAt(driver().stage().root(), "countdownmc/txt_time");
        // Just one text may be at that path, or the front one might not be the clock's.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(dynamic_cast<const Text&>(*shown.front()).text(), "0");
        // Without an answer the qualifier is not passed, and its try-again starts the clock anew.
        waitFor("tryagainbtn", 40'000);
        tap("tryagainbtn");
    }
}

TEST_F(AfterLevels, AfterTheBreakTheLevelMessageDoesNotShowAgain) {
    passWhiteQualifier();
    proceedToLevelMessage();
    tap("msgmc/genmsg_mc/clip/next_btn");
    Clip* pause = clipAt("msgmc/genmsg_mc/clip/refreshments_mc");
    ASSERT_TRUE(pause);
    waitUntil([&] { return pause->state() > 1; }, "the break");
    const Ref<Clip> message = clipAt("msgmc/genmsg_mc");
    // The clip may be destroyed when the break ends. This reference then turns empty, which the
    // wait below takes as the end, where a plain pointer would be left dangling.
    const Ref<Clip> held = pause;
    waitUntil(
        [&] {
            // Small steps, so that the checks after the wait see the screen close to the moment
            // when the break ends.
            run(20);
            return !held || held->state() == 1;
        },
        "the end of the break", 60'000);
    EXPECT_TRUE(message->isAt(1)) << "the message went with the break";
    EXPECT_FALSE(shows("Qualifier Level Cleared!"));
    waitFor("stgplay_msg");
}

TEST_F(AfterLevels, MissingDetailsOpenTheDetailsFormOverTheCertificate) {
    passWhiteQualifier();
    waitUntil([this] { return canTap("proceedbtn1"); }, "the time-up screen");
    tap("proceedbtn1");
    waitFor("certificatemc/nextlevel_btnmc");

    // What the sign-up prompt calls once the student has signed up.
    key::cert_city = "none";
    key::certificatemc->checkvars();
    waitFor("dfc/next_btnmc");
    // The form is first left by the back key and must give the certificate back; only the second
    // time is it filled in and saved.
    pressBack();
    waitFor("certificatemc/nextlevel_btnmc");
    EXPECT_FALSE(canTap("dfc/next_btnmc"));
    EXPECT_EQ(key::backkeypos(), "genmsgclip");

    key::certificatemc->checkvars();
    waitFor("dfc/next_btnmc");
    fill("dfc/school_txt", "Hill School");
    tap("dfc/next_btnmc");
    tap("dfc/savedetails_btnmc1");
    waitFor("certificatemc/nextlevel_btnmc");
    // A single request also shows that the form left by the back key sent nothing.
    ASSERT_EQ(requests("savestudentdetails.php").size(), 1U);
    EXPECT_EQ(requests("savestudentdetails.php")[0]["cert_school"], "Hill School");
    closeCertificate();
}

TEST_F(AfterLevels, TheScientificBasisClosesWithTheBackKeyAndWithPlay) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    // The back key has to come first, since it leaves the level in place for the second round,
    // while the other way ends play.
    for (const bool byBackKey : {true, false}) {
        tap("game_menu/mmore_btnmc/btn");
        tap("basis_btn");
        waitFor("scimc/proceed_btnmc");
        if (byBackKey) {
            pressBack();
            run(500);
            EXPECT_FALSE(mainScreen(Screen::scimc).isOpen());
            EXPECT_TRUE(canAnswer(*this)) << "the level is still there";
        } else {
            // Whichever way play ends, as the game menu's back arrow would.
            key::topic_exits->back_mClickedFn();
            waitFor("topicbtnmc0");
            EXPECT_FALSE(mainScreen(Screen::scimc).isOpen());
        }
    }
}

TEST_F(AfterLevels, TheBackKeyLeavesThePagesThatTheScientificBasisOpensForTheLevelBeneath) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    pickCard();
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    // Noted before any page is opened, as each page must put back exactly this value when it
    // closes.
    const QString inPlay = get("backkeypos");
    for (const auto& [button, page] :
         {std::pair{"scimc/proceed_btnmc", Screen::methodologymc}, std::pair{"scimc/wv_btnmc", Screen::basisvideomc}}) {
        // Each round starts from the level's own menu, so it also depends on the round before
        // having returned there.
        tap("game_menu/mmore_btnmc/btn");
        tap("basis_btn");
        tap(button);
        run(500);
        ASSERT_TRUE(mainScreen(page).isOpen()) << button;
        pressBack();
        run(500);
        EXPECT_FALSE(mainScreen(page).isOpen()) << button;
        EXPECT_EQ(get("backkeypos"), inPlay) << button;
        EXPECT_TRUE(canAnswer(*this)) << "the level is still there after " << button;
    }
    // Leaves the page by its own button this time. The back key after it must then act on the
    // level and lead to the chapters, and not be spent on a page already closed.
    tap("game_menu/mmore_btnmc/btn");
    tap("basis_btn");
    tap("scimc/proceed_btnmc");
    tap("methodologymc/proceed_btnmc");
    EXPECT_EQ(get("backkeypos"), inPlay) << "after Got it";
    pressBack();
    waitFor("chapterbtnmc0");
}

} // namespace
} // namespace velmora
