/*
 * Exercises the screens around a level: its message, film and break, the time-up screen, the game
 * menu, the side panels and the sponsor's ad. The first test checks the plain rules for titles and
 * speeds. The others start in real topic play with the first question waiting, put the level's
 * values into the shared registry keys, and replay one of the main root's screens. They then read
 * keys, requests and sounds to see where it led. Times are run forward by the driver, so a wait
 * must cover the screen's whole sequence before the result is read.
 */
#include "contracts/level_pace.h"
#include "contracts/level_play.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/topic_loader.h"
#include "drive/stage_survey.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "play/level_play.h"
#include "play/screens/game_menu.h"
#include "play/screens/level_message.h"
#include "play/screens/level_rules.h"
#include "play/screens/lose_messages.h"
#include "play/screens/refreshment_break.h"
#include "play/screens/result_videos.h"
#include "play/screens/sponsor_ad.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"

#include <QDir>

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// clearedLevel() counts within a belt, from 1 to 3, where 3 is the qualifier; 0 and 4 lie just
// outside and give nothing.
TEST(LevelRules, NameEachLevelOfABeltAndCountEachBeltsSpeed) {
    for (const auto& [level, chart, title, voice] : {std::tuple{1, "b_3_1", " Belt Level 1 Cleared!", "pl1c"},
                                                     {2, "b_3_2", " Belt Level 2 Cleared!", "pl2c"},
                                                     {3, "b_3_3", " Belt Qualifier Level Cleared!", "qlc"}}) {
        const auto cleared = level_rules::clearedLevel(level);
        ASSERT_TRUE(cleared);
        EXPECT_EQ(QString(cleared->chart) + cleared->title + cleared->voice, QString(chart) + title + voice);
    }
    EXPECT_FALSE(level_rules::clearedLevel(0));
    EXPECT_FALSE(level_rules::clearedLevel(4));

    // The count has a tick for each 5 percent and a step of a quarter millisecond per percent: 110
    // gives 22 ticks of 27.5 ms, 150 gives 30 of 37.5 ms. The lower-case "brown" shows that the
    // case of the name does not matter.
    for (const auto& [belt, percent, ticks, stepMs] : {std::tuple{"Yellow", 110, 22, 27.5},
                                                       {"Red", 135, 27, 33.75},
                                                       {"brown", 140, 28, 35.0},
                                                       {"Black", 150, 30, 37.5}}) {
        EXPECT_EQ(level_rules::speedPercent(belt), percent) << belt;
        const auto shown = level_rules::speedCount(percent);
        EXPECT_EQ(int(shown.size()), ticks) << belt;
        EXPECT_EQ(shown.back(), percent) << belt;
        EXPECT_DOUBLE_EQ(level_rules::countStepMs(percent), stepMs) << belt;
    }
    // White is a real belt without a speed; Pink is no belt. Both give an empty result.
    EXPECT_FALSE(level_rules::speedPercent("White"));
    EXPECT_FALSE(level_rules::speedPercent("Pink"));
}

/// The main root's own level screens, shown again in real topic play while the level's first question waits.
class LevelScreens : public LevelPlay {
protected:
    void SetUp() override {
        openTopics();
        chooseBelts();
        playCurrentLevel();
        pickCard();
        // The question must be ready before the sounds are dropped, or sounds from the start of
        // the level would turn up in a test's own check.
        waitUntil([this] { return canAnswer(*this); }, "the first question");
        sound::takePlayed();
    }

    /// The message of level 5, the second of the Yellow belt, as level play shows it once the level is cleared.
    void showMessage(const QString& flag) {
        set("curbelt=Yellow beltlevel=2 clevel=5 totalcoins=12500 cert_name=Asha signup=false tstaskplay=no "
            "loggedin=yes show_whats_broadcast=no ratethisapp=yes feedback_given=yes termlevels=0 termbeltcounter=0");
        // The values must be set before showmsg(), which works from them. Tests that need others
        // change them after this call.
        dynamic_cast<msgmc_733&>(*mainScreen(Screen::msgmc).clip()).showmsg(flag);
    }

    void closeMessage() {
        dynamic_cast<Clip&>(*key::main_base.node()->find("msgmc/genmsg_mc")).jumpTo(1);
        run(100);
    }

    /// The level message has gone on, once, to the path of level 6.
    void expectPathOfTheNextLevel() {
        // showMessage() set level 5, so 6 means exactly one step; a second tap that counted would
        // give 7.
        EXPECT_EQ(key::clevel(), 6);
        EXPECT_EQ(key::prevlevel(), 5) << "the next level's record is set up";
        EXPECT_TRUE(mainScreen(Screen::levelmc).isOpen());
        waitFor("stgplay_msg");
        EXPECT_FALSE(canTap(message + "next_btn"));
    }

    /// Leaves by the level message's back button, with a tap on Next after it that must change nothing.
    void leaveByBack(bool taskPlay) {
        // The message is opened for level 5 and then moved back to level 4, so leaving must end on
        // 5.
        showMessage("none");
        set(QString("tstaskplay=") + (taskPlay ? "yes" : "no") + " clevel=4 beltlevel=1");
        waitFor(message + "back_btnmc", 20000);
        run(500);
        // The spot of Next is noted before Back is tapped, because the control may no longer be
        // found afterwards. The second tap then lands on the same point with no time in between.
        const QPointF next = driver().control(message + "next_btn").spot;
        driver().tap(message + "back_btnmc");
        driver().tap(next);
        run(1500);
        EXPECT_EQ(get("clevel"), "5");
        EXPECT_EQ(key::prevlevel(), 4) << "the next level's record is set up";
        EXPECT_FALSE(mainScreen(Screen::levelmc).isOpen()) << "the path does not follow";
    }

    /// The break of a cleared level 5's message, resting after its intro, where a movie that the test loads takes
    /// over.
    refreshments_mc_814& openBreak() {
        // The break lives inside the message's clip, so the message must be up before it can be
        // found.
        showMessage("none");
        waitFor(message + "next_btn", 20000);
        auto& pause = dynamic_cast<refreshments_mc_814&>(*key::main_base.node()->find(message + "refreshments_mc"));
        pause.jumpTo("lr");
        return pause;
    }

    /// The main root's own screen, which the screen under test opens.
    static const ScreenHandle place(MainScreen screen) {
        // The expectation names the screen, so a missing one is reported here and not only by a
        // later failure.
        const ScreenHandle placed = mainScreen(screen);
        EXPECT_TRUE(placed.clip()) << screen.name;
        return placed;
    }

    const QString message = "msgmc/genmsg_mc/clip/";
};

TEST_F(LevelScreens, AQualifierWaitsForItsCertificateAndBreaksBeforeTheEndOfTopic) {
    showMessage("none");
    set("curbelt=Black beltlevel=3 clevel=27");
    // showMessage() also opens the message for level 5; it is closed here so that the qualifier's
    // own opening starts afresh with the Black belt's values.
    closeMessage();
    forgetRequests();
    dynamic_cast<msgmc_733&>(*mainScreen(Screen::msgmc).clip()).showmsg("l50");
    run(300);
    // A practice level has its film running at this point; a qualifier goes without it.
    EXPECT_FALSE(key::main_base.node()->find("msgmc/genmsg_mc/brainmc"));
    waitFor("certificatemc/nextlevel_btnmc", 20000);
    EXPECT_FALSE(canTap(message + "next_btn"));
    EXPECT_EQ(requests("update_beltcomplete.php").size(), 1U);
    // The count was set to 0, and the check is made again at the end, so the belt is counted once
    // although certificate, message and break all follow.
    EXPECT_EQ(get("termbeltcounter"), "1");
    EXPECT_THAT(sound::takePlayed(), Contains("qlc"));

    shot("qualifier-certificate");
    tap("certificatemc/nextlevel_btnmc");
    waitFor(message + "next_btn", 10000);
    EXPECT_EQ(textAt(message + "belt_txt"), "Black Belt Qualifier Level Cleared!");
    run(1500);
    shot("qualifier-message");
    tap(message + "next_btn");
    run(1000);
    EXPECT_TRUE(shows("Break time!"));
    EXPECT_EQ(key::clevel(), 27) << "the level waits for the break";
    run(4000);
    EXPECT_TRUE(shows("Refreshment time!"));
    shot("refreshment-break");
    run(18000);
    EXPECT_EQ(key::clevel(), 28);
    EXPECT_EQ(key::prevlevel(), 27);
    // Level 27 is the last, so moving on to 28 opens the end of the topic instead of a path.
    EXPECT_TRUE(mainScreen(Screen::levels3overontopic).isOpen()) << "the topic's end follows its last level";
    EXPECT_FALSE(mainScreen(Screen::levelmc).isOpen());
    EXPECT_EQ(get("termbeltcounter"), "1");
}

TEST_F(LevelScreens, AMissingFilmOrBreakMovieIsLeftOut) {
    static constexpr braindevmc_904::Kind missing{"brain_video/missing.flv", false};
    bool ended = false;
    // The callback is the only sign that the film is over, and it must come even though the file
    // does not exist.
    auto& film = driver().stage().root().add<braindevmc_904>(missing, [&ended] { ended = true; });
    film.playFrom(2);
    run(8000);
    EXPECT_TRUE(ended);
    film.remove();

    auto& pause = openBreak();
    // Replaying the break from state 2 asks for this movie, so failing the request leaves the
    // break with nothing to show.
    failRequest("health_drink.so");
    // A Ref, unlike the plain reference, can be tested after the message has taken the break away
    // with it.
    const Ref<refreshments_mc_814> held = &pause;
    pause.playFrom(2);
    run(5000);
    // The break goes with the message that holds it.
    EXPECT_TRUE(!held || held->isAt(1));
    expectPathOfTheNextLevel();
}

TEST_F(LevelScreens, EachRefreshmentMovieEndsTheBreakWhenItHasPlayed) {
    // Each row gives the movie, the button to tap or an empty string for none, whether the movie
    // waits for that tap, and how long it may take to end the break.
    for (const auto& [movie, control, waits, length] : {std::tuple{"health_drink", "", false, 18000},
                                                        {"car_race", "startbtn", false, 8000},
                                                        {"crunchy_snack", "eatbtn", true, 9000}}) {
        SCOPED_TRACE(movie);
        auto& pause = openBreak();
        const Ref<refreshments_mc_814> held = &pause;
        Clip* root = nullptr;
        // The movie comes back through the callback, so root stays null until time has run.
        // Passing pause.life() ties the load to the break.
        modules::load<Clip>(pause.life(), QString("refreshments/") + movie + ".so", pause,
                            [&root](Clip* loaded) { root = loaded; });
        run(200);
        ASSERT_TRUE(root);
        // A movie that offers the contract is given the break as its host through setvars(). The
        // snack has no such contract, so the cast gives null and only its button ends the break.
        auto* contract = dynamic_cast<RefreshmentMovie*>(root);
        // The snack's advert has no way to be handed a host.
        EXPECT_EQ(contract == nullptr, waits);
        if (contract)
            contract->setvars(pause);
        run(2500);
        shot(QString("refreshment-") + movie);
        if (waits) {
            // Twenty seconds without a tap is longer than any length in the table, so level 5 here
            // shows a real wait and not a slow movie.
            run(20000);
            EXPECT_EQ(key::clevel(), 5) << "the break waits";
        }
        if (*control)
            tap(control);
        run(length);
        // Either the break has gone with its message or it rests closed; both are proper endings.
        EXPECT_TRUE(!held || held->isAt(1));
        expectPathOfTheNextLevel();
    }
}

TEST_F(LevelScreens, TheCarRunsLapAfterLapAndEndsUnderItsTrophyWithNoWordOverIt) {
    auto& pause = openBreak();
    modules::load<RefreshmentMovie>(pause.life(), "refreshments/car_race.so", pause,
                                    [&pause](RefreshmentMovie* loaded) { loaded->setvars(pause); });
    run(1000);
    tap("startbtn");
    const std::vector<Node*> car = drive::nodesAt(driver().stage().root(), "racer");
    ASSERT_EQ(car.size(), 1u);
    // The race is won 7.6 seconds in, and the break ends 0.8 seconds later. Till then the car runs lap after lap.
    QSet<int> secondsOnTheRoad;
    // Looks at the car every 100 ms and notes the second in which its centre is on the 800-wide
    // stage. The integer division puts 100 to 900 in second 0 and 6000 to 6900 in second 6.
    for (int at = 100; at <= 6900; at += 100) {
        run(100);
        if (const double x = car[0]->sceneBoundingRect().center().x(); x > 0 && x < 800)
            secondsOnTheRoad << at / 1000;
    }
    for (int second = 0; second <= 6; ++second)
        EXPECT_TRUE(secondsOnTheRoad.contains(second)) << "the car is off the road in second " << second;
    ASSERT_EQ(key::clevel(), 5) << "the break is not over";
    // The stage is 800 wide, so 400 is its middle, where the car must have come to rest.
    EXPECT_NEAR(car[0]->sceneBoundingRect().center().x(), 400, 10);
    for (const drive::Sighting& words : driver().texts())
        EXPECT_NE(words.text, "Go!");
}

TEST_F(LevelScreens, APracticeMessageFollowsItsFilmAndOnlyTheFirstTapGoesOn) {
    showMessage("none");
    run(500);
    // Half a second in, the film is there and the message's clip is not, so no button can be
    // tapped before the film is over.
    EXPECT_TRUE(key::main_base.node()->find("msgmc/genmsg_mc/brainmc"));
    EXPECT_FALSE(key::main_base.node()->find("msgmc/genmsg_mc/clip"));
    waitFor(message + "next_btn", 20000);
    run(2500);
    EXPECT_EQ(textAt(message + "belt_txt"), "Yellow Belt Level 2 Cleared!");
    EXPECT_EQ(textAt(message + "tc_txt"), "12500");
    EXPECT_THAT(sound::takePlayed(), Contains("pl2c"));
    shot("level-message");

    // The taps follow one another without running time, so the second and third reach the screen
    // before it has had a chance to move on.
    driver().tap(message + "next_btn");
    driver().tap(message + "next_btn");
    driver().tap(message + "back_btnmc");
    run(2000);
    expectPathOfTheNextLevel();
    EXPECT_EQ(get("reloads"), "yes");
    // A practice level raises the count of levels by one and leaves the count of belts alone.
    EXPECT_EQ(get("termlevels"), "1");
    EXPECT_EQ(get("termbeltcounter"), "0");
}

TEST_F(LevelScreens, AcceptCountsADeclinedShareAndGoesOn) {
    showMessage("none");
    set("feedback_given=no");
    waitFor(message + "next_btn", 20000);
    auto& panel = dynamic_cast<genmsgclip_n_741&>(*key::level_cleared_panel());
    // Each tap flips the choice: after two it is "yes" and after the third "no", the declined
    // share that accepting must report.
    tap(message + "ckmc");
    tap(message + "ckmc");
    EXPECT_EQ(panel.sharestatus, "yes");
    tap(message + "ckmc");
    EXPECT_EQ(panel.sharestatus, "no");
    forgetRequests();
    EXPECT_FALSE(mainScreen(Screen::feedbackmc).isOpen());
    panel.acceptClicked();
    run(500);
    EXPECT_TRUE(mainScreen(Screen::feedbackmc).isOpen());
    mainScreen(Screen::feedbackmc).close();
    const auto declined = requests("update_count_not_shared.php");
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0]["type"], "level_not_shared");
    expectPathOfTheNextLevel();
}

TEST_F(LevelScreens, OnlyAStudentWithoutANameIsAskedForIt) {
    const ScreenHandle form = mainScreen(Screen::namengendermc);
    // A teacher without a name is given "Teacher" and "male" and not asked. A student is asked
    // only when signup is false; with signup true the name stays "none" and no form opens.
    for (const auto& [user, signup, name, gender, asked] : {std::tuple{"Teacher", "false", "Teacher", "male", false},
                                                            {"Student", "false", "none", "none", true},
                                                            {"Student", "true", "none", "none", false}}) {
        form.close();
        showMessage("none");
        set(QString("cert_name=none cert_gender=none editnng=none user_type=") + user + " signup=" + signup);
        // The form, where it opens, lies over the message's buttons.
        waitUntil(
            [this] {
                const Node* next = key::main_base.node()->find(message + "next_btn");
                return next && next->isVisible();
            },
            "the message's buttons", 20000);
        EXPECT_EQ(get("cert_name") + " " + get("cert_gender"), QString(name) + " " + gender) << user << signup;
        EXPECT_EQ(form.isOpen(), asked) << user << signup;
        EXPECT_EQ(get("editnng"), asked ? "gen" : "none") << user << signup;
        closeMessage();
    }
}

TEST_F(LevelScreens, BackFromTheMessageLeavesForTheChapters) {
    leaveByBack(false);
    waitFor("chapterbtnmc0");
    // ElementsAre() without arguments matches only an empty list.
    EXPECT_THAT(nativeScreens(), ElementsAre()) << "no panel covers them";
}

TEST_F(LevelScreens, BackFromTheMessageInTaskPlayLeavesForTheStudentPanel) {
    leaveByBack(true);
    EXPECT_EQ(rootState(), root::ts);
    EXPECT_EQ(get("backkeypos"), "student_panel");
    EXPECT_THAT(nativeScreens(), ElementsAre("student_panel"));
    EXPECT_TRUE(canTap("student_panel/practice_btn"));
}

TEST_F(LevelScreens, TheTimeUpScreenNamesTheBeltCountsItsSpeedAndLeadsToTheLevelMessage) {
    const ScreenHandle screen = mainScreen(Screen::timeupmc);
    // This local hides the fixture's path string of the same name; here message is the clip
    // itself.
    auto& message = dynamic_cast<Clip&>(*key::main_base.node()->find("msgmc/genmsg_mc"));
    for (const auto& [belt, speed, voices] : {std::tuple{"White", "", QStringList{"blt_white"}},
                                              {"Red", "135%", QStringList{"blt_red"}},
                                              {"Brown", "140%", QStringList{"blt_brown", "f140s"}}}) {
        key::curbelt = belt;
        sound::takePlayed();
        // The row before left the level message open, so it is closed again; otherwise the later
        // check that it waits for the proceed button would fail.
        message.jumpTo(1);
        // White has no speed to count, so it enters at its own label and has its own proceed
        // button.
        screen.playFrom(QString(belt) == "White" ? "yel" : "nor");
        const QString proceed = QString(belt) == "White" ? "proceedbtn1" : "proceedbtn";
        waitFor(proceed, 12000);
        if (*speed)
            EXPECT_EQ(textAt("speedtxt"), speed) << belt;
        else
            EXPECT_FALSE(shows("Your speed"));
        QStringList voiced;
        // Keeps only the belt's voice and names starting with "f", such as Brown's "f140s"; other
        // sounds of the screen are left out of the comparison. Red shows 135% but has no spoken
        // speed.
        for (const QString& played : sound::takePlayed())
            if (played.startsWith("blt_") || played.startsWith('f'))
                voiced << played;
        EXPECT_EQ(voiced, voices) << belt;
        if (QString(belt) == "Brown")
            shot("time-up");
        EXPECT_EQ(get("backkeypos"), "timeup");
        // The message must still be closed while the speed is shown; it opens only after the tap
        // on the proceed button below.
        EXPECT_TRUE(message.isAt(1)) << belt;
        forgetRequests();
        tap(proceed);
        run(1500);
        // The auto spins of a level play end in the level's save and its message.
        EXPECT_EQ(requests("update_streaks.php").size(), 1U) << belt;
        EXPECT_GT(message.state(), 1) << belt;
        EXPECT_EQ(key::prevlevel(), key::clevel()) << belt;
        EXPECT_FALSE(screen.isOpen()) << belt;
    }
}

TEST_F(LevelScreens, TheGameMenuSlidesOutAndAwayAndLeadsOut) {
    const ScreenHandle payTable = mainScreen(Screen::ptmc);
    auto& menu = dynamic_cast<GameMenuScreen&>(*mainScreen(Screen::game_menu).clip());
    Clip& coins = *mainScreen(Screen::coinsslidemc).clip();
    forgetEvents();
    set("scoreplay=yes clives=3");
    // Going through the closed state makes the menu read scoreplay anew: "yes" hides the coins and
    // "no" brings them back.
    menu.jumpTo(1);
    menu.playFrom(2);
    run(500);
    EXPECT_FALSE(coins.isVisible());
    EXPECT_EQ(get("clives"), "∞");
    EXPECT_THAT(events(), Contains("game_menu_loaded"));

    set("scoreplay=no");
    menu.jumpTo(1);
    menu.playFrom(2);
    run(500);
    EXPECT_TRUE(coins.isVisible());
    // The second round shows that the menu can slide out again after the pay table has sent it
    // away.
    for (int round = 0; round < 2; ++round) {
        tap("game_menu/mmore_btnmc/btn");
        run(500);
        EXPECT_EQ(menu.mmenuopened, "yes");
        EXPECT_EQ(textAt("mmenu/lives_m/lives_txt"), "∞");
        shot("game-menu");
        tap("pt_btn");
        run(500);
        EXPECT_TRUE(payTable.isOpen());
        EXPECT_EQ(menu.mmenuopened, "no");
        EXPECT_FALSE(canTap("pt_btn"));
        payTable.close();
    }
    tap("game_menu/mmore_btnmc/btn");
    run(500);
    // Invite hands its words to the phone's sharing, which on the desktop keeps them in the outbox.
    const QDir outbox(dataPath("documents/outbox"));
    tap("lives_m");
    waitFor("notice/ok_btn");
    EXPECT_TRUE(shows("Nothing has been sent yet"));
    const QStringList shared = outbox.entryList(QDir::Files);
    // The list must hold exactly one file before its first entry is read below.
    ASSERT_EQ(shared.size(), 1) << shared.join(' ').toStdString();
    EXPECT_EQ(QString::fromUtf8(storage::readFile(outbox.filePath(shared[0])).value()),
              "Download this amazing mental maths program! " + settings().downloadPage());
    tap("notice/ok_btn");
    // The notice lies over the menu, so closing it must leave the menu slid out.
    EXPECT_EQ(menu.mmenuopened, "yes");
    EXPECT_EQ(get("clives"), "∞");
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");
}

TEST_F(LevelScreens, TheAdvisorAndTheHelpFormSlideInAndOutOfView) {
    const ScreenHandle advisor = place(Screen::advisormc);
    const ScreenHandle help = place(Screen::needhelpmc);
    auto& menu = dynamic_cast<GameMenuScreen&>(*mainScreen(Screen::game_menu).clip());
    set("advisor=yes backkeypos=showtopics");
    // The advisor setting is made once before the loop, so the second pass shows that closing the
    // panel does not use it up.
    for (int topic = 0; topic < 2; ++topic) {
        menu.jumpTo(1);
        menu.playFrom(2);
        run(1000);
        EXPECT_TRUE(advisor.isOpen());
        EXPECT_EQ(advisor.clip()->pos(), QPointF(0, 0)) << "the panel fills the stage";
        EXPECT_EQ(get("backkeypos"), "advisor");
        menu.exitadvisor();
        run(500);
        EXPECT_FALSE(advisor.isOpen());
    }
    tap("game_menu/mmore_btnmc/btn");
    run(500);
    tap("nh_btn");
    run(1000);
    EXPECT_TRUE(help.isOpen());
    EXPECT_EQ(help.clip()->pos(), QPointF(0, 0));
    EXPECT_EQ(get("backkeypos"), "need_help");
    // Opening the help form also sends the menu away, as the pay table does.
    EXPECT_EQ(menu.mmenuopened, "no");
    menu.exithelp();
    run(500);
    EXPECT_FALSE(help.isOpen());
}

TEST_F(LevelScreens, TheSignUpPromptSlidesInOverTheMessage) {
    const ScreenHandle prompt = place(Screen::signupmc);
    dynamic_cast<msgmc_733&>(*mainScreen(Screen::msgmc).clip()).asklogin();
    EXPECT_TRUE(prompt.isOpen());
    // Read before any time has run, this is the start of the slide, 950 above the resting place;
    // the prompt already counts as open.
    EXPECT_EQ(prompt.clip()->y(), -950);
    run(1000);
    EXPECT_EQ(prompt.clip()->y(), 0);
}

TEST_F(LevelScreens, FeedbackWaitsUntilTheStudentHasSignedUpAndHasNotGivenIt) {
    const ScreenHandle feedback = place(Screen::feedbackmc);
    auto& menu = dynamic_cast<GameMenuScreen&>(*mainScreen(Screen::game_menu).clip());
    for (const auto& [signup, given, opens] :
         {std::tuple{"true", "no", false}, {"false", "yes", false}, {"false", "no", true}}) {
        set(QString("signup=") + signup + " feedback_given=" + given);
        feedback.close();
        // Parks the panel above its place so that the position afterwards tells whether
        // showfeedback() moved it.
        feedback.clip()->setY(-480);
        menu.showfeedback();
        EXPECT_EQ(feedback.isOpen(), opens) << signup << given;
        // With signup true nothing is touched and y stays at -480. When feedback was already given
        // the panel is moved to 0 yet stays closed, so the position alone does not mean that it is
        // open.
        EXPECT_EQ(feedback.clip()->y(), QString(signup) == "true" ? -480 : 0) << signup << given;
    }
    menu.hidefeedback();
    run(1000);
    EXPECT_FALSE(feedback.isOpen());
}

TEST_F(LevelScreens, EachOpeningFetchesItsModuleAnewAndHoldsOnlyThatOne) {
    set("addisplay=yes adid=1");
    key::curAd = get("adbasepath") + "sunny_pencils.so";
    Clip* ad = mainScreen(Screen::adshowmc).clip();
    Clip* pause = &openBreak();
    for (const auto& [screen, file, holder, opening, shown] :
         {std::tuple<Clip*, const char*, const char*, Clip::State, int>{ad, "sunny_pencils.so", "adclip", 2, 1000},
          {pause, "health_drink.so", "refreshmc", 2, 5000}}) {
        forgetRequests();
        // Plays the screen twice without closing it: two requests show that the module is fetched
        // anew, and a single child shows that the first one was removed from the holder.
        for (int time = 0; time < 2; ++time) {
            screen->playFrom(opening);
            run(shown);
        }
        EXPECT_EQ(requests(file).size(), 2u) << file;
        EXPECT_EQ(screen->find(holder)->childNodes().size(), 1u) << file;
        // State 1 is the closed state, and reaching it must empty the holder as well.
        screen->jumpTo(1);
        EXPECT_TRUE(screen->find(holder)->childNodes().empty()) << file;
    }
}

TEST_F(LevelScreens, AnAdIsCountedOnlyWhenItWasShownAndThenTheQuestionIsAskedAgain) {
    const ScreenHandle screen = mainScreen(Screen::adshowmc);
    const QString ad = get("adbasepath") + "sunny_pencils.so";
    // Only the second row, with ads on, an address and a working download, is counted. Ads
    // switched off, a failed download and the address "none" must all end without a count.
    for (const auto& [display, address, fails, counted] : {std::tuple{"no", ad, false, 0},
                                                           {"yes", ad, false, 1},
                                                           {"yes", ad, true, 0},
                                                           {"yes", QString("none"), false, 0}}) {
        SCOPED_TRACE(display + (" " + address.toStdString()) + (fails ? " failing" : ""));
        set(QString("addisplay=") + display + " adid=1 curAd=" + address);
        if (fails)
            failRequest("sunny_pencils.so");
        // The question hides while an ad shows.
        key::streaks.node()->setOpacity(0);
        forgetRequests();
        screen.playFrom(2);
        run(3000);
        // Looked at three seconds in, while a loaded ad is still up; the five seconds run below
        // then cover its end and the count.
        EXPECT_EQ(shows("Sunny Pencils"), counted == 1);
        if (counted)
            shot("sponsor-ad");
        run(5000);
        const auto counts = requests("saveadcount.php");
        ASSERT_EQ(int(counts.size()), counted);
        if (counted) {
            EXPECT_EQ(counts[0]["ad_id"], "1");
        }
        EXPECT_FALSE(screen.isOpen());
        // Opacity was set to 0 before the ad, so 1 shows that the question has come back, also in
        // the rows where no ad appeared.
        EXPECT_EQ(key::streaks.node()->opacity(), 1);
        EXPECT_TRUE(canAnswer(*this));
    }
}

TEST_F(LevelScreens, AScreenClosedMidwayLeavesNothingRunning) {
    set("addisplay=yes adid=1 targetreached=yes");
    key::curAd = get("adbasepath") + "sunny_pencils.so";
    Clip* pause = &openBreak();
    Clip* message = dynamic_cast<Clip*>(key::main_base.node()->find("msgmc/genmsg_mc"));
    // Each row gives a screen, where to enter it, and after how many milliseconds to close it. The
    // break comes before the message that holds it, because closing the message first could take
    // the break away.
    const std::vector<std::tuple<const char*, Clip*, Clip::State, int>> screens{
        {"break", pause, 2, 4500},
        {"message", message, 2, 5000},
        {"ad", mainScreen(Screen::adshowmc).clip(), 2, 1500},
        {"time-up", mainScreen(Screen::timeupmc).clip(), "nor", 2500},
        {"qualifier film", mainScreen(Screen::brainmc).clip(), 2, 3000},
        {"lost life", mainScreen(Screen::lose_msgs).clip(), "lose_life", 1000},
    };
    for (const auto& [name, screen, opening, closeAfter] : screens) {
        SCOPED_TRACE(name);
        set("curbelt=Black beltlevel=3 clevel=27");
        screen->playFrom(opening);
        run(closeAfter);
        // Closes the screen in the middle of its sequence, with timers, sounds or downloads
        // possibly still to come.
        screen->jumpTo(1);
        // Hides the question as a tell-tale: had the closed screen asked it again, the opacity
        // would be back at 1.
        key::streaks.node()->setOpacity(0);
        const QString inPlay = get("backkeypos");
        forgetRequests();
        sound::takePlayed();
        // Half a minute is well beyond the longest closing time in the table, so a step left
        // waiting would have shown itself as a request, a sound or a changed key.
        run(30000);
        EXPECT_TRUE(requests().empty());
        EXPECT_THAT(sound::takePlayed(), ElementsAre());
        EXPECT_TRUE(screen->isAt(1));
        // Nothing that the screen would have led to follows: no next level, question, spins or verdict.
        EXPECT_EQ(key::clevel(), 27);
        EXPECT_EQ(key::streaks.node()->opacity(), 0);
        EXPECT_FALSE(mainScreen(Screen::levelmc).isOpen());
        EXPECT_FALSE(mainScreen(Screen::autospinscreen).isOpen());
        // While the break is tested its message is rightly open around it. The message's own row
        // closes it, so it must be closed from then on.
        if (screen != pause) {
            EXPECT_TRUE(message->isAt(1));
        }
        // Compared with the value read just after closing, so a late step that changes where the
        // back key leads is caught too.
        EXPECT_EQ(get("backkeypos"), inPlay);
    }
}

} // namespace
} // namespace velmora
