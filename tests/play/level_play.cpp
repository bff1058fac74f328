/*
 * Moves a test from the topic list through the levels by tapping named controls and waiting for
 * the next ones, and writes starting values straight to the server. openTopics comes first, as it
 * sets the topicId that storeWhiteScore sends. chooseBelts and playCurrentLevel follow in that
 * order, each starting where the one before ended.
 */
#include "play/level_play.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "platform/net/request.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

namespace velmora {

void LevelPlay::openTopics(int finishedLevels, const QString& settings) {
    openTopicList(settings);
    // The score record brings the name from the server, and a student without one is asked for it.
    askServer(net::Form("savestudentnamengender.php",
                        {{"stud_id", key::stud_id()}, {"cert_name", "Asha"}, {"cert_gender", "female"}}));
    // The list is filled once the topics are open, and its first entry belongs to topicbtnmc0.
    topicId = key::topicIdArray[0];
    // Done before the topic is tapped, so the record loaded by that tap already has these levels.
    clearLevels(*this, topicId, finishedLevels);
}

void LevelPlay::chooseBelts() {
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    tap("achieve_belts_btnmc");
}

void LevelPlay::playCurrentLevel() {
    waitFor("stgplay_msg");
    tap("stgplay_msg");
}

void LevelPlay::pickCard(const QString& card) {
    waitFor(card);
    tap(card);
}

void LevelPlay::answerQualifier(std::initializer_list<bool> answers) {
    for (const bool right : answers) {
        // Waits for both, as a question can be ready while the clock stands still.
        waitUntil([this] { return canAnswer(*this) && key::timerstarted(); }, "a question on the clock");
        right ? answerRightly(*this) : answerWrongly(*this);
        run(400);
    }
}

void LevelPlay::storeWhiteScore(int score) {
    askServer(net::get("save_beltleveltarget.php",
                       {{"stud_id", key::stud_id()}, {"topic_id", topicId}, {"beltleveltarget", score}}));
}

QString LevelPlay::storedCoins() {
    const net::Form signIn("userlogin_multiple.php", {{"paytmphone", someNumber}, {"device_id", "test"}});
    // Signs in again to read the server's own balance, the ninth field of the reply, and not the
    // one in memory.
    return askServer(signIn).fields("-$^$-")[8];
}

void LevelPlay::runOutTheClock() {
    // Without this wait, a clock that is not yet running would pass for one that has run out.
    waitUntil([] { return key::timerstarted(); }, "the clock to start");
    waitUntil([] { return !key::timerstarted(); }, "the clock to run out", 120'000);
    waitUntil([] { return !mainScreen(Screen::countdownmc).isOpen(); }, "the end of the time");
}

void LevelPlay::passWhiteQualifier() {
    openTopics(2);
    chooseBelts();
    playCurrentLevel();
    tap("play_btn");
    answerQualifier({true, true, true});
    runOutTheClock();
}

void LevelPlay::nextFromLevelMessage() {
    waitFor("msgmc/genmsg_mc/clip/next_btn");
    tap("msgmc/genmsg_mc/clip/next_btn");
    waitFor("stgplay_msg");
}

void LevelPlay::proceedToLevelMessage() {
    // Proceed comes as one of two buttons, so the wait takes either and the tap then picks the one
    // in reach.
    waitUntil([this] { return canTap("proceedbtn1") || canTap("proceedbtn"); }, "the time-up screen's Proceed");
    tap(canTap("proceedbtn1") ? "proceedbtn1" : "proceedbtn");
    waitFor("certificatemc/nextlevel_btnmc");
    closeCertificate();
}

void LevelPlay::closeCertificate() {
    // The prompt takes its Later once it has come to rest, which it tracks.
    const qsizetype promptsBefore = events().count("rateit_opened");
    const auto promptRests = [&] { return events().count("rateit_opened") > promptsBefore; };
    const QString next = "msgmc/genmsg_mc/clip/next_btn";
    tap("certificatemc/nextlevel_btnmc");
    waitUntil([&] { return promptRests() || canTap(next); }, "the rating prompt or the level message");
    if (promptRests())
        tap("ratethisappmc/later_btnmc");
    waitFor(next);
}

void LevelPlay::proceedFromPassedQualifier() {
    proceedToLevelMessage();
    nextFromLevelMessage();
}

} // namespace velmora
