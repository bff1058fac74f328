// Each fault from a fresh data folder against the real local server. After a restart every coin and level that the
// child was shown is there, or she was told that it was not; nothing is silently reset.
#include "app/save_notice.h"
#include "drive/stage_survey.h"
#include "durability/server_process.h"
#include "main/keys.h"
#include "platform/net/request.h"
#include "platform/storage/storage.h"
#include "play/level_play.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"
#include "support/small_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>

#include <csignal>

namespace velmora {
namespace {

void copyFolder(const QString& from, const QString& to) {
    QDir(to).removeRecursively();
    QDirIterator each(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QString file = each.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// A server that says its disk is full is given the reserve, and she hears of the full disk rather than of saves that
// wait.
constexpr const char* diskFullWords = "This computer's disk is full";

class FaultTable : public LevelPlay {
public:
    /// Picks a card and answers every question of the level right, until it is cleared.
    void answerTheLevel(int level) {
        pickCard();
        for (int answered = 0; answered < key::cltotq(); ++answered)
            answerRight();
        waitForText(QString("Level %1 Cleared!").arg(level));
    }

    /// Clears the first practice level, and gives the coins that the child was shown.
    QString clearFirstLevel() {
        openTopics();
        chooseBelts();
        playCurrentLevel();
        answerTheLevel(1);
        run(3000);
        return key::totalcoins.text();
    }

    /// Plays the level after those finished, the server's disk filling as it starts; gives the file that keeps it
    /// full while it exists.
    QString clearALevelAsTheDiskFills(int finishedLevels) {
        const QString full = dataPath("full");
        qputenv("VELMORA_SERVER_FULL_DISK_WHILE", full.toUtf8());
        openTopics(finishedLevels);
        chooseBelts();
        playCurrentLevel();
        storage::writeFile(full, "");
        answerTheLevel(finishedLevels + 1);
        return full;
    }

public:
    /// What the full disk turned away, usage events too, is all that the server did not answer.
    static void expectOnlyUnanswered() {
        for (const QString& fault : drive::Driver::takeFaults())
            EXPECT_TRUE(fault.startsWith("the local server does not answer")) << fault.toStdString();
    }

protected:
    /// Starts again and checks that the server and the app have the coins and the cleared level.
    void expectKept(const QString& coins) {
        quit();
        openTopicList();
        EXPECT_EQ(key::totalcoins.text(), coins) << "the app starts with the coins she was shown";
        EXPECT_EQ(storedCoins(), coins);
        chooseBelts();
        EXPECT_EQ(key::clevel(), 2) << "and the level she cleared";
    }

public:
    /// Takes the shot, and checks the notice on it by the rules that a tour checks its shots by.
    void shotWithoutRemarks(const QString& name) {
        shot(name);
        for (const drive::Remark& remark : drive::remarksOn(driver().stage()))
            if (remark.path.contains("save_notice") || remark.what.contains("save_notice"))
                ADD_FAILURE() << name.toStdString() << ": " << remark.what.toStdString() << " "
                              << remark.path.toStdString() << " \"" << remark.text.toStdString() << "\"";
    }

    /// Launches on a damaged database: the child is told, and starting afresh keeps the damaged file aside.
    void expectToldOfDamage(const QString& shotName) {
        launch();
        waitForText("Your progress file is damaged");
        run(1000);
        shot(shotName);
        EXPECT_FALSE(shows("Sign up")) << "nothing is reset until she chooses to";
        tap("afresh_btn");
        // The app signs in again with the number it knows, as a new student.
        waitFor("board_form/save_btn");
        EXPECT_EQ(QDir(dataPath("server")).entryList({"velmora-damaged-*.db"}).size(), 1);
    }
};

TEST_F(FaultTable, TheDiskFillingDuringPlay) {
    const QString full = clearALevelAsTheDiskFills(0);
    EXPECT_TRUE(requests("update_velmora_coins.php").back().reply.status == 507);
    run(3000);
    const QString coins = key::totalcoins.text();
    expectOnlyUnanswered();
    quit();
    QFile::remove(full);
    qunsetenv("VELMORA_SERVER_FULL_DISK_WHILE");
    expectKept(coins);
}

TEST_F(FaultTable, TheDiskFullDuringPlayAndThroughARestart) {
    // Once the disk is full she clears the White belt's second level, passes its qualifier and wins the belt.
    const QString full = clearALevelAsTheDiskFills(1);
    nextFromLevelMessage();
    playCurrentLevel();
    tap("play_btn");
    answerQualifier({true, true, true});
    runOutTheClock();
    proceedFromPassedQualifier();
    run(3000);
    const QString coins = key::totalcoins.text();
    ASSERT_EQ(key::clevel(), 4);
    ASSERT_NE(storedCoins(), coins) << "the server has taken in none of it";
    expectOnlyUnanswered();
    quit();

    // The disk is still full when she comes back: she sees all she won, and hears that it waits.
    returnAsStudent(*this, "5", "Asha");
    waitForText(diskFullWords);
    EXPECT_EQ(textAt("student_panel/coins/value"), coins);
    EXPECT_EQ(textAt("student_panel/belts/value"), "1 belt");
    run(500);
    shotWithoutRemarks("waiting-through-a-restart");
    openTopicList();
    EXPECT_EQ(key::totalcoins.text(), coins);
    EXPECT_EQ(key::topicstudlevelArr[0], "3") << "the topic shows her White belt";
    chooseBelts();
    EXPECT_EQ(key::clevel(), 4);
    EXPECT_EQ(key::curbelt.text(), "Yellow");
    waitFor("stgplay_msg");
    run(1500);
    shot("yellow-belt-through-a-restart");
    expectOnlyUnanswered();

    // She wins more on the Yellow belt's first level.
    tap("stgplay_msg");
    answerTheLevel(1);
    run(3000);
    const QString more = key::totalcoins.text();
    EXPECT_GT(more.toLongLong(), coins.toLongLong());
    expectOnlyUnanswered();
    quit();

    // The disk frees: the next start sends everything, and the last total stands on the server.
    QFile::remove(full);
    qunsetenv("VELMORA_SERVER_FULL_DISK_WHILE");
    openTopicList();
    EXPECT_FALSE(storage::exists(Folder::App, "kept_saves.json"));
    EXPECT_EQ(storedCoins(), more);
    EXPECT_EQ(key::totalcoins.text(), more);
    EXPECT_EQ(key::topicstudlevelArr[0], "4") << "as the server holds it";
    const Fields profile = askServer(net::Form("getstudentprofile_new.php", {{"stud_id", key::stud_id()}})).fields();
    EXPECT_EQ(profile[27], "1") << "the White belt";
}

/// What she was shown after play on a disk that filled.
struct Shown {
    QString coins;
    int levels = 0;
};

/// Clears the White belt's second level and wins the belt, the disk filling to its last byte as the level starts; the
/// app and its server are then killed.
Shown winTheWhiteBeltAsTheDiskFills(FaultTable& table, SmallDisk& disk) {
    table.openTopics(1);
    table.chooseBelts();
    table.playCurrentLevel();
    // A save under way as the disk fills frees the room of its kept file once it is in: that too is taken.
    disk.fill();
    table.run(2000);
    disk.fill();
    // The first coins go into the room kept for them, and she hears, once, what a grown-up can do.
    table.pickCard();
    bool heard = false;
    for (int answered = 0; answered < key::cltotq(); ++answered) {
        table.answerRight();
        if (!heard && table.shows("This computer's disk is full")) {
            heard = true;
            // Words may be sliding in beneath it as it comes: it has looked again once they are in.
            table.run(250);
            table.shotWithoutRemarks("disk-full-over-play");
        }
    }
    EXPECT_TRUE(heard);
    table.waitForText("Level 2 Cleared!");
    table.nextFromLevelMessage();
    table.playCurrentLevel();
    table.tap("play_btn");
    table.answerQualifier({true, true, true});
    table.runOutTheClock();
    table.proceedFromPassedQualifier();
    table.run(3000);
    const Shown shown{key::totalcoins.text(), key::clevel() - 1};
    FaultTable::expectOnlyUnanswered();
    kill(serverOf(table.dataPath("server")), SIGKILL);
    table.quit();
    return shown;
}

/// On a disk that is free again, the server holds all she was shown, the belt too.
void expectAllOnTheServer(FaultTable& table, const Shown& shown) {
    table.openTopicList();
    table.waitUntil([&] { return !storage::exists(Folder::App, "kept_saves.json"); }, "the kept saves sent", 70'000);
    EXPECT_EQ(table.storedCoins(), shown.coins);
    EXPECT_EQ(key::topicstudlevelArr[0], QString::number(shown.levels));
    const Fields profile =
        table.askServer(net::Form("getstudentprofile_new.php", {{"stud_id", key::stud_id()}})).fields();
    EXPECT_EQ(profile[27], "1") << "the White belt";
    // The app ends before its small disk goes.
    table.quit();
}

TEST_F(FaultTable, ARealDiskFillingDuringPlayThenTheAppKilledAndSpaceFreed) {
    SmallDisk disk(6, dataPath(""));
    SKIP_WITHOUT(disk);
    const Shown shown = winTheWhiteBeltAsTheDiskFills(*this, disk);
    ASSERT_EQ(shown.levels, 3);
    disk.free();
    expectAllOnTheServer(*this, shown);
}

TEST_F(FaultTable, ARealDiskFullThroughARestart) {
    SmallDisk disk(6, dataPath(""));
    SKIP_WITHOUT(disk);
    const Shown shown = winTheWhiteBeltAsTheDiskFills(*this, disk);
    // She comes back with the disk still full: she sees all she won.
    openTopicList();
    EXPECT_EQ(key::totalcoins.text(), shown.coins);
    EXPECT_EQ(key::topicstudlevelArr[0], QString::number(shown.levels));
    expectOnlyUnanswered();
    quit();
    disk.free();
    expectAllOnTheServer(*this, shown);
}

TEST_F(FaultTable, AKeptFileCutShortIsKeptAsideAndSheHearsOfIt) {
    clearALevelAsTheDiskFills(0);
    run(3000);
    expectOnlyUnanswered();
    quit();
    qunsetenv("VELMORA_SERVER_FULL_DISK_WHILE");
    QFile kept(dataPath("app/kept_saves.json"));
    ASSERT_TRUE(kept.exists());
    kept.resize(kept.size() / 2);
    returnAsStudent(*this, "5", "Asha");
    waitForText("Some of your progress could not be read");
    run(500);
    shotWithoutRemarks("kept-file-damaged");
    EXPECT_EQ(QDir(dataPath("app")).entryList({"kept_saves-damaged-*.json"}).size(), 1);
    EXPECT_NE(storedCoins(), "0") << "what could be read of it is saved";
}

TEST_F(FaultTable, TheWaitingNoticeCutsNothingOnTheScreensBeneath) {
    // Over play, as a save is turned away.
    const QString full = dataPath("full");
    qputenv("VELMORA_SERVER_FULL_DISK_WHILE", full.toUtf8());
    openTopics();
    chooseBelts();
    playCurrentLevel();
    storage::writeFile(full, "");
    pickCard();
    // The first save turned away is that of the coins for a right answer: she hears of it over the question.
    const Node* notice = driver().stage().root().find("save_notice");
    ASSERT_TRUE(notice);
    for (int answered = 0; answered < key::cltotq() && !notice->isVisible(); ++answered)
        answerRight();
    ASSERT_TRUE(shows(diskFullWords));
    // Words may be sliding in beneath it as it comes: it has looked again once they are in.
    run(250);
    shotWithoutRemarks("waiting-over-play");
    expectOnlyUnanswered();
    quit();

    // Over the student panel's title after a restart.
    returnAsStudent(*this, "5", "Asha");
    waitForText(diskFullWords);
    run(500);
    shotWithoutRemarks("waiting-over-the-panel");
    // Over a list with a title: the topics, where nothing is saved, so it is told there by hand.
    openTopicList();
    run(SaveNotice::shownMs);
    auto* told = dynamic_cast<SaveNotice*>(driver().stage().root().find("save_notice"));
    ASSERT_TRUE(told);
    told->tell({net::KeptSaves::News::Waiting, 1, true});
    run(500);
    shotWithoutRemarks("waiting-over-the-topics");

    chooseBelts();
    waitFor("stgplay_msg");
    run(SaveNotice::shownMs);
    QFile::remove(full);
    qunsetenv("VELMORA_SERVER_FULL_DISK_WHILE");
    waitForText("All your progress is saved now!", 70000);
    run(500);
    shotWithoutRemarks("saved-over-the-level-path");
    // The longest words, beside the path's narrow title, stay at a size a child reads.
    run(SaveNotice::shownMs);
    told->tell({net::KeptSaves::News::Waiting, 1, false});
    run(500);
    shotWithoutRemarks("not-on-disk-over-the-level-path");
    expectOnlyUnanswered();
}

TEST_F(FaultTable, TheServerKilledDuringPlay) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    const pid_t server = serverOf(dataPath("server"));
    ASSERT_NE(server, 0);
    kill(server, SIGKILL);
    answerTheLevel(1);
    run(3000);
    // What was asked while no server listened went unanswered; nothing else may have gone wrong.
    expectOnlyUnanswered();
    // A new server starts after the first restart wait, which passes in real time.
    ASSERT_TRUE(waitReally([&] { return serverReplaced(dataPath("server"), server); }, 20'000));
    // A new server has started, and the saves go to it in this run.
    waitUntil([this] { return storedCoins() == key::totalcoins.text(); }, "the coins on the new server", 70'000);
    expectKept(key::totalcoins.text());
}

TEST_F(FaultTable, TheAppKilledDuringASave) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    // The app dies as it sends a save, which never reaches the server: its folder is as the kill leaves it.
    const QString folder = dataPath("app");
    const QString atTheKill = dataPath("app-at-the-kill");
    for (int time = 0; time < 200; ++time)
        failRequest("update_velmora_coins.php");
    driver().network().watch([&](const net::Request& request) {
        if (request.url.contains("update_velmora_coins.php"))
            copyFolder(folder, atTheKill);
    });
    answerTheLevel(1);
    run(3000);
    const QString coins = key::totalcoins.text();
    quit();
    copyFolder(atTheKill, folder);
    quit();
    openTopicList();
    EXPECT_EQ(storedCoins(), coins);
}

TEST_F(FaultTable, TheDatabaseEmptied) {
    clearFirstLevel();
    quit();
    QFile(dataPath("server/velmora.db")).resize(0);
    expectToldOfDamage("damaged-database");
}

TEST_F(FaultTable, TheDatabaseCutShort) {
    clearFirstLevel();
    quit();
    QFile file(dataPath("server/velmora.db"));
    file.resize(file.size() / 2);
    expectToldOfDamage("database-cut-short");
}

TEST_F(FaultTable, TheDatabaseGarbled) {
    clearFirstLevel();
    quit();
    QFile file(dataPath("server/velmora.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() / 3);
    file.write(QByteArray(file.size() / 3, '\x5a'));
    file.close();
    expectToldOfDamage("database-garbled");
}

TEST_F(FaultTable, TheDatabaseLogDeletedAfterANormalClose) {
    const QString coins = clearFirstLevel();
    quit();
    QFile::remove(dataPath("server/velmora.db-wal"));
    expectKept(coins);
}

TEST_F(FaultTable, AFolderThatCannotBeWritten) {
    const QString coins = clearFirstLevel();
    quit();
    // A file where the app keeps its own: the folder cannot be written, whoever runs the app.
    ASSERT_TRUE(QDir().rename(dataPath("app"), dataPath("app-moved")));
    storage::writeFile(dataPath("app"), "");
    launch();
    waitForText("Velmora cannot save here");
    run(1000);
    shot("folder-cannot-be-written");
    QFile::remove(dataPath("app"));
    QDir().rename(dataPath("app-moved"), dataPath("app"));
    tap("retry_btn");
    run(500);
    expectKept(coins);
}

TEST_F(FaultTable, TwoAppsAtOnce) {
    const QString coins = clearFirstLevel();
    QProcess second;
    second.start(DRIVE_PROGRAM, {"--data", dataPath("")});
    second.write("run 500\ntexts\n");
    second.closeWriteChannel();
    // The first app answers the second's call while the second waits for it.
    while (!second.waitForFinished(10))
        run(10);
    const QString said = QString::fromUtf8(second.readAllStandardOutput());
    EXPECT_TRUE(said.contains("Velmora is open already")) << said.toStdString();
    run(100);
    EXPECT_GE(driver().app().timesAskedForward(), 1) << "the first app is asked to come to the front";
    expectKept(coins);
}

} // namespace
} // namespace velmora
