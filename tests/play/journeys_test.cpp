/*
 * Plays whole journeys through a topic's levels by tapping the screens, then checks the texts
 * shown, the shared key:: state, the events and the requests sent. The tests start with
 * openTopics, whose argument sets how many levels the server already holds, and so whether a
 * practice level with cards or a qualifier behind play_btn comes next. Calls to forgetEvents and
 * forgetRequests set the point from which later counts run, so moving one changes what the numbers
 * below it mean.
 */
#include "play/level_play.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "registry/keys/shell.h"
#include "registry/keys/topics.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// The sponsor ad module that the server names with its "ads" option.
constexpr const char* adModule = "sunny_pencils.so";

/// Whether the ad screen's loading sign turns.
bool adSignTurns() {
    // A missing node and a node that is no Clip both give null here, which counts as a sign that
    // does not turn. The main base itself must already exist.
    const auto* sign = dynamic_cast<Clip*>(key::main_base.node()->find("adshowmc/lmc"));
    return sign && sign->isVisible() && sign->state() == 1;
}

// Keeps the order of sending and any repeats, so a match on the result checks sequence and number
// as well as presence.
QStringList filesOf(const std::vector<drive::Exchange>& exchanges, const QStringList& wanted) {
    QStringList files;
    for (const drive::Exchange& exchange : exchanges)
        if (wanted.contains(exchange.file()))
            files << exchange.file();
    return files;
}

TEST_F(LevelPlay, RightWrongRightRightClearsAPracticeLevelOfThreeAndSavesIt) {
    openTopics();
    EXPECT_FALSE(adSignTurns()) << "no ad is awaited";
    key::totalcoins = QString("700");
    chooseBelts();
    playCurrentLevel();
    waitFor("card03");
    pressBack();
    EXPECT_TRUE(canTap("card03")) << "the back key waits while the level opens";
    pickCard("card03");
    EXPECT_FALSE(canTap("card01")) << "a second card may not be picked";
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    EXPECT_EQ(textAt("numoftotq_txt"), "1 of 3");
    EXPECT_EQ(key::base->getAnimate(), "yes") << "a practice level may animate";
    EXPECT_TRUE(canTap("game_menu/mmore_btnmc/btn")) << "play opens under the game menu";
    EXPECT_EQ(textAt("coinsslidemc/tc_txt"), "700");
    forgetEvents();
    forgetRequests();

    answerRight();
    waitUntil([this] { return canAnswer(*this); }, "the second question");
    EXPECT_EQ(textAt("numoftotq_txt"), "2 of 3");
    // The counter on screen follows right answers, not questions asked. The wrong answer leaves
    // the score at 1, the next right one makes it 2, and so the fourth question is shown as "3 of
    // 3".
    answerWrong();
    EXPECT_EQ(key::curlevelScore(), 1);
    answerRight();
    waitUntil([this] { return canAnswer(*this); }, "the fourth question");
    EXPECT_EQ(textAt("numoftotq_txt"), "3 of 3");
    answerRight();
    nextFromLevelMessage();

    // Four answers give three coin saves, one for each right answer and none for the wrong one.
    // The totals must rise strictly from 700, and the last one must equal the balance in memory.
    const auto coins = requests("update_velmora_coins.php");
    ASSERT_EQ(coins.size(), 3U);
    int balance = 700;
    for (const drive::Exchange& save : coins) {
        EXPECT_GT(save["total_coins"].toInt(), balance) << "each win adds to the balance as a number";
        balance = save["total_coins"].toInt();
    }
    EXPECT_EQ(key::totalcoins(), balance);
    const auto levels = requests("update_streaks.php");
    // Stops the test here if the save is missing, since the lines below read entry 0.
    ASSERT_EQ(levels.size(), 1U);
    EXPECT_EQ(levels[0]["score"], "3");
    // The save names the level just finished, while key::clevel has already moved on to 2.
    EXPECT_EQ(levels[0]["clevel"], "1");
    EXPECT_EQ(levels[0]["content_id"], topicId);
    EXPECT_EQ(events().count("question_answered_right"), 1);
    EXPECT_EQ(events().count("question_answered_wrong"), 1);
    EXPECT_EQ(key::clevel(), 2);
    EXPECT_EQ(key::counter(), 0);
}

TEST_F(LevelPlay, AWhiteQualifierOfThreeRightOutOfFivePassesAndSetsTheNextTarget) {
    // Levels 1 and 2 are stored, so level 3, the White qualifier, is the current one.
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    waitFor("play_btn");
    EXPECT_FALSE(canTap("card01"));
    shot("qualifier-start");
    run(500);
    forgetEvents();
    // The spot is read once, before the first tap, so the second tap lands on the same place
    // whether or not the button is still there.
    const QPointF play = driver().control("play_btn").spot;
    driver().tap(play);
    driver().tap(play);
    EXPECT_EQ(events().count("play_btn_clicked_for_level_start"), 1) << "only the first tap starts the level";
    waitUntil([this] { return canAnswer(*this); }, "the first question");
    EXPECT_EQ(key::base->getAnimate(), "no") << "a qualifier's modules do not animate";
    forgetRequests();
    for (const bool right : {true, false, true, false, true}) {
        waitUntil([] { return key::timerstarted(); }, "the clock");
        right ? answerRightly(*this) : answerWrongly(*this);
        run(400);
    }
    EXPECT_EQ(textAt("ansbytot"), "Answered : 3 out of 5");
    EXPECT_EQ(textAt("accuracy"), "Accuracy : 60%");
    shot("qualifier-clock");
    runOutTheClock();
    proceedFromPassedQualifier();

    // The fail count is among the wanted files although none is expected: a pass that also
    // recorded a failure would add a fifth entry and break the match.
    EXPECT_THAT(filesOf(requests(), {"save_beltleveltarget.php", "save_beltlevelinfo.php", "update_streaks.php",
                                     "update_beltcomplete.php", "save_levelfailcount.php"}),
                ElementsAre("save_beltleveltarget.php", "save_beltlevelinfo.php", "update_streaks.php",
                            "update_beltcomplete.php"));
    EXPECT_EQ(requests("save_beltleveltarget.php")[0]["beltleveltarget"], "3");
    EXPECT_EQ(requests("save_beltlevelinfo.php")[0]["accuracy"], "60");
    EXPECT_EQ(key::targetreached(), true);
    EXPECT_EQ(key::beltleveltarget.text(), "4") << "the White score of 3 at Yellow's speed";
    // White takes levels 1 to 3, so passing level 3 leads to level 4, the first of Yellow.
    EXPECT_EQ(key::clevel(), 4);
    EXPECT_EQ(key::curbelt(), "Yellow");

    const auto uploads = requests("save_img_cert_medal.php");
    ASSERT_EQ(uploads.size(), 1U) << "the belt certificate is uploaded once";
    EXPECT_EQ(uploads[0]["belt"], "White");
    EXPECT_EQ(uploads[0]["topic_id"], topicId);
    const auto broadcasts = requests("send_cert_whatsapp.php");
    ASSERT_EQ(broadcasts.size(), 1U) << "and the uploaded picture is sent on as its screen closes";
    EXPECT_FALSE(broadcasts[0]["cert_path"].isEmpty());

    EXPECT_EQ(requests("update_streaks.php")[0]["clevel"], "3");
    // Opening the topic afresh loads its record from the server, so this checks what was stored
    // and not just what was left in memory.
    tap("game_menu/back_m");
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    EXPECT_EQ(key::clevel(), 4) << "the server opens the topic at Yellow's first level";
    EXPECT_EQ(key::curbelt(), "Yellow");
}

TEST_F(LevelPlay, AYellowQualifierFailedTwiceIsPassedOnTheThirdTryByAccuracyAlone) {
    openTopics(5);
    // The score has to be on the server before chooseBelts taps the topic, because that tap loads
    // the record.
    storeWhiteScore(6);
    chooseBelts();
    playCurrentLevel();
    tap("play_btn");
    forgetRequests();
    // Each try gives the same four right answers out of five. The first two end at the Try again
    // button; the third leaves the loop once its clock has run out, as a passed try offers no such
    // button.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        answerQualifier({true, true, false, true, true});
        EXPECT_EQ(textAt("ansbytot"), "Answered : 4 out of 5");
        runOutTheClock();
        if (attempt == 3)
            break;
        waitFor("tryagainbtn");
        EXPECT_FALSE(canTap("stgplay_msg"));
        shot("try-again");
        run(500);
        const QPointF spot = driver().control("tryagainbtn").spot;
        driver().tap(spot);
        driver().tap(spot);
        EXPECT_EQ(key::tryagaincount(), attempt) << "only the first tap counts";
        EXPECT_EQ(textAt("ansbytot"), "") << "each try starts with empty figures";
    }
    proceedFromPassedQualifier();

    const auto failures = requests("save_levelfailcount.php");
    ASSERT_EQ(failures.size(), 2U);
    // The question total stays at the five of one try, while the right answers add up: 4, then 4 +
    // 4 = 8. The figures on screen do start afresh with each try.
    EXPECT_EQ(failures[0]["totq"], "5");
    EXPECT_EQ(failures[0]["ansq"], "4");
    EXPECT_EQ(failures[1]["totq"], "5");
    EXPECT_EQ(failures[1]["ansq"], "8") << "right answers count on through the tries";
    ASSERT_EQ(requests("save_beltlevelinfo.php").size(), 1U);
    EXPECT_EQ(requests("save_beltlevelinfo.php")[0]["belt"], "Yellow");
    EXPECT_EQ(key::tryagaincount(), 0);
    EXPECT_EQ(key::beltleveltarget.text(), "7") << "the White score of 6 at Orange's speed";
    EXPECT_EQ(key::clevel(), 7);
}

/// Plays the first two practice levels of a topic with sponsor ads on; the ads each view counted.
QStringList playTwoLevelsWithAds(LevelPlay& play, const std::function<void()>& beforePlay,
                                 const std::function<void()>& atSecondLevel) {
    play.setServerOptions("ads");
    play.openTopics();
    // Runs with the topic list open but no topic chosen yet, so a fault set here is in place
    // before the first level is played.
    beforePlay();
    play.chooseBelts();
    for (int level = 1; level <= 2; ++level) {
        play.playCurrentLevel();
        play.pickCard();
        // Runs after the second level's card is picked and before its first answer, the moment at
        // which a sponsor ad shows.
        if (level == 2)
            atSecondLevel();
        // With right answers alone, the number of answers needed equals the level's question
        // total.
        for (int answered = 0; answered < key::cltotq(); ++answered)
            play.answerRight();
        play.nextFromLevelMessage();
    }
    EXPECT_TRUE(key::addisplay());
    QStringList kinds;
    for (const drive::Exchange& count : play.requests("saveadcount.php"))
        kinds << count["ad_type"];
    return kinds;
}

TEST_F(LevelPlay, AnAdThatCannotBeFetchedIsSkippedAndNoViewIsCounted) {
    const QStringList kinds = playTwoLevelsWithAds(
        *this,
        [this] {
            // Sets a failure for each of four fetches, so that trying again does not bring the ad
            // after all.
            for (int fetch = 0; fetch < 4; ++fetch)
                failRequest(adModule);
        },
        [this] { EXPECT_FALSE(shows("Sunny Pencils")); });
    EXPECT_EQ(kinds, QStringList({"brand", "brand"}));
}

TEST_F(LevelPlay, AFetchedAdPlaysBeforeTheNextLevelAndCountsItsView) {
    bool seen = false;
    const QStringList kinds = playTwoLevelsWithAds(
        *this, [] {},
        [this, &seen] {
            waitForText("Sunny Pencils");
            seen = true;
            shot("sponsor-ad");
        });
    // Shows that the hook for the second level was really reached; the kinds alone would not tell
    // that the ad was on screen.
    EXPECT_TRUE(seen);
    // The video view stands between the two brand views because the ad comes between the levels.
    // The test with the failed fetch expects the same list without it.
    EXPECT_EQ(kinds, QStringList({"brand", "video", "brand"}));
    EXPECT_FALSE(adSignTurns()) << "the sign rests once the ad is over";
}

TEST_F(LevelPlay, OnlyAWholeNumberFromTheServerBecomesTheNextTarget) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    // Set before play starts, so it is ready when the result is saved. The reply has words after
    // its separator where a number is needed, and the target must stay at 2, the count of right
    // answers given.
    replyWith("save_beltlevelinfo.php", "failed-$-try later");
    tap("play_btn");
    answerQualifier({true, true});
    runOutTheClock();
    proceedFromPassedQualifier();
    EXPECT_EQ(key::beltleveltarget.text(), "2") << "the White score stays the target";
}

TEST_F(LevelPlay, AScoreRecordThatIsNoSuccessLeavesTheLevelAsItWas) {
    openTopics(4);
    // With four levels stored the server would give level 5, so 9 can only remain if the failed
    // reply changed nothing.
    key::clevel = 9;
    key::beltleveltarget = 5;
    replyWith("getscores_mobile.php", "failed-$-no record");
    tap("topicbtnmc0");
    // Nothing new appears after a failed reply, so there is no control to wait for and the test
    // lets time pass instead.
    run(3000);
    EXPECT_EQ(rootState(), root::ci);
    EXPECT_EQ(key::clevel(), 9);
    EXPECT_EQ(key::beltleveltarget(), 5);
    EXPECT_TRUE(canTap("backtotopicsz_btnmc"));

    // The made-up reply served the first request; this second tap gets the real record. Level 5 is
    // the second of Yellow's levels 4 to 6, hence a beltlevel of 2.
    pressBack();
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    EXPECT_EQ(key::clevel(), 5) << "the stored levels, once the server answers";
    EXPECT_EQ(key::beltlevel(), 2);
    EXPECT_EQ(key::curbelt(), "Yellow");
}

TEST_F(LevelPlay, TheChoicesBackButtonLeadsToTheTopicsOrInTaskPlayToTheTeachersReturnScreen) {
    openTopics();
    // Task play has to come second: it ends away from the topic list, where the next round could
    // not tap topicbtnmc0.
    for (const bool taskPlay : {false, true}) {
        set(taskPlay ? "tstaskplay=yes taskbelt=Yellow taskmedal=Bronze" : "tstaskplay=no");
        tap("topicbtnmc0");
        waitFor("backtotopics_btnmc");
        EXPECT_EQ(get("backkeypos"), "belt_or_score_play");
        // Without this the back event of the first round would still be there in the second, which
        // expects none.
        forgetEvents();
        tap("backtotopics_btnmc");
        run(1500);
        EXPECT_EQ(events().contains("belts_n_scoreplay_back"), !taskPlay) << taskPlay;
        EXPECT_EQ(rootState() == root::ts, taskPlay);
        EXPECT_EQ(mainScreen(Screen::teacherviews_mc).clip()->state(), taskPlay ? 3 : 1) << taskPlay;
        EXPECT_EQ(canTap("topicbtnmc0"), !taskPlay) << taskPlay;
    }
}

TEST_F(LevelPlay, AClosedScorePlayKeepsItsNameAndTellsWhy) {
    openTopics();
    set("stud_class=9");
    tap("topicbtnmc0");
    waitFor("backtotopics_btnmc");
    run(1000);
    QRectF name, reason;
    // A text that is not found leaves its rectangle empty, and the two assertions below then stop
    // the test before the places are compared.
    for (const drive::Sighting& text : driver().texts()) {
        if (text.text == "Score play")
            name = text.area;
        if (text.text == "Only in your own class")
            reason = text.area;
    }
    ASSERT_FALSE(name.isEmpty());
    ASSERT_FALSE(reason.isEmpty());
    // The reason must begin at or below the lower edge of the name, so the two never overlap.
    EXPECT_LE(name.bottom(), reason.top());
    tap("nonstopplay_btnmc");
    EXPECT_EQ(get("scoreplay"), "no");
}

} // namespace
} // namespace velmora
