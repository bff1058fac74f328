/*
 * Plays levels and qualifiers while saves to the local server fail or their replies are held back,
 * then compares what the app shows with what the server has stored. Saves that were not
 * acknowledged are kept by the app and sent again, in the same run or after a restart. Two risks
 * are covered: a save lost, and a save applied twice because only its reply went missing. The
 * server's side is read from its database or through storedCoins(), so the app's own totals are
 * never the sole evidence.
 */
#include "contracts/kept_progress.h"
#include "play/level_play.h"
#include "registry/keys/shell.h"

#include <SQLiteCpp/SQLiteCpp.h>

namespace velmora {
namespace {

using KeptProgress = LevelPlay;

constexpr const char* waitingWords = "Your progress is waiting to be saved";
constexpr const char* failureCount = "save_levelfailcount.php";

/// How many failed qualifiers the server has counted.
qint64 countedFailures(const Journey& journey) {
    SQLite::Database file(journey.dataPath("server/velmora.db").toStdString(), SQLite::OPEN_READONLY);
    // Counts event rows rather than requests, so a save sent twice but applied once still gives 1.
    return file.execAndGet("SELECT count(*) FROM events WHERE kind = 'qualifier failed'").getInt64();
}

/// Fails a Yellow qualifier, whose count the server takes in but whose reply is held back.
void failQualifierWithItsReplyHeld(LevelPlay& play) {
    play.openTopics(5);
    play.storeWhiteScore(6);
    play.chooseBelts();
    play.playCurrentLevel();
    play.tap("play_btn");
    // The hold must be in place before the answers, because the save goes out as the qualifier
    // fails and its reply could otherwise get through.
    play.hold(failureCount);
    play.answerQualifier({true, true, false, true, true});
    play.waitUntil([&play] { return !play.requests(failureCount).empty(); }, "the count's save", 120'000);
    ASSERT_EQ(play.requests(failureCount).size(), 1U);
    // One request and one row: the server has counted the failure while the app still has no
    // reply, which is the state both callers start from.
    ASSERT_EQ(countedFailures(play), 1);
}

TEST_F(KeptProgress, ALevelAndCoinsThatTheServerDidNotTakeAreSavedWhenTheAppStartsAgain) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    // Nothing that play saves reaches the server for the rest of this run.
    for (int time = 0; time < 200; ++time)
        for (const char* file : {"update_velmora_coins.php", "update_streaks.php"})
            failRequest(file);
    pickCard();
    for (int answered = 0; answered < key::cltotq(); ++answered) {
        answerRight();
        // Checked after the first answer, since the first coin save turned away is enough to bring
        // up the notice.
        if (answered == 0) {
            waitForText(waitingWords);
            shot("progress-waiting");
        }
    }
    waitForText("Level 1 Cleared!");
    run(3000);
    const QString coins = key::totalcoins.text();
    ASSERT_NE(coins, "0");
    EXPECT_EQ(storedCoins(), "0") << "the server has taken in none of it yet";
    quit();

    openTopicList();
    EXPECT_EQ(storedCoins(), coins);
    EXPECT_EQ(key::totalcoins.text(), coins) << "the app starts with them";
    chooseBelts();
    EXPECT_EQ(key::clevel(), 2) << "and with the level cleared";
}

TEST_F(KeptProgress, ACountWhoseReplyCameTooLateIsSentAgainAndCountsOnce) {
    failQualifierWithItsReplyHeld(*this);
    waitFor("tryagainbtn");
    run(16'000);
    ASSERT_EQ(requests(failureCount).size(), 2U) << "ten seconds without a reply, and the save goes again";
    release(failureCount);
    run(1000);
    // Two requests reached the server, yet the count stays 1: the repeat is recognised as the same
    // save.
    EXPECT_EQ(countedFailures(*this), 1);
}

TEST_F(KeptProgress, ACountThatTheAppWasKilledWhileSendingIsSentAtTheNextStartAndCountsOnce) {
    failQualifierWithItsReplyHeld(*this);
    quit();
    launch();
    waitUntil([this] { return !requests(failureCount).empty(); }, "the kept save");
    run(1000);
    EXPECT_EQ(countedFailures(*this), 1);
    EXPECT_FALSE(QFile::exists(dataPath("app/kept_saves.json"))) << "it was taken in";
}

TEST_F(KeptProgress, SavesWaitInOrderForAServerThatIsBackAndPlayGoesOnMeanwhile) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    // Only three coin saves fail here, so later ones get through within the same run.
    for (int time = 0; time < 3; ++time)
        failRequest("update_velmora_coins.php");
    pickCard();
    for (int answered = 0; answered < key::cltotq(); ++answered)
        answerRight();
    waitForText("Level 1 Cleared!");
    run(60'000);
    // Coin saves carry a running total, so an older one arriving last would lower the stored
    // coins.
    EXPECT_EQ(storedCoins(), key::totalcoins.text()) << "the last total stands, not an older one sent again";
    EXPECT_EQ(requests("update_velmora_coins.php").back()["total_coins"], key::totalcoins.text());
}

TEST_F(KeptProgress, ABeltThatWaitsForTheServerRestsItsTopicForTheDayAsOneTakenIn) {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    // Nothing that wins the belt reaches the server in this run.
    for (int time = 0; time < 50; ++time)
        for (const char* file : {"update_streaks.php", "update_beltcomplete.php", "save_beltlevelinfo.php"})
            failRequest(file);
    tap("play_btn");
    answerQualifier({true, true, true});
    runOutTheClock();
    proceedFromPassedQualifier();
    ASSERT_EQ(key::clevel(), 4);
    ASSERT_FALSE(kept::belts(key::stud_id()).empty()) << "the belt waits";
    // Noted before going back, so that the wait below ends on a fresh fetch of the levels and not
    // on an earlier one.
    const size_t asked = requests("getuserchapterlevels.php").size();
    tap("game_menu/back_m");
    waitUntil([&] { return requests("getuserchapterlevels.php").size() > asked; }, "the topic list's levels");
    waitFor("topicbtnmc0");
    // The server's reply cannot include the belt, so the lock has to come from the belt still
    // waiting in the app.
    EXPECT_EQ(key::daytopiclockArr[0], "yes") << "the topic rests for the rest of the day";
    EXPECT_EQ(key::lockopendateArr[0], "2 June 2026");
    EXPECT_EQ(key::lockopendateShortArr[0], "2 Jun");
}

} // namespace
} // namespace velmora
