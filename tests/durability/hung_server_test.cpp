// A local server that is alive but answers nothing, or that keeps ending, against the real app and the real server
// process: no screen waits for it for ever, it is replaced without losing anything, and restarts wait as they should.
#include "app/local_server.h"
#include "durability/server_process.h"
#include "main/keys.h"
#include "platform/storage/storage.h"
#include "play/level_play.h"
#include "registry/keys/shell.h"
#include "support/signing_in.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>

#include <optional>

#include <csignal>

namespace velmora {
namespace {

class HungServer : public LevelPlay {
protected:
    void TearDown() override {
        // A server left stopped by a failed step could not end with the app.
        if (stopped_ != 0)
            kill(stopped_, SIGKILL);
        LevelPlay::TearDown();
    }

    /// Stops the running server as a debugger or a stuck disk would: alive, holding its port, answering nothing.
    pid_t stopServer() {
        stopped_ = serverOf(dataPath("server"));
        EXPECT_NE(stopped_, 0);
        kill(stopped_, SIGSTOP);
        return stopped_;
    }

    bool replaced(pid_t old) { return serverReplaced(dataPath("server"), old); }
    bool listens() { return serverListens(dataPath("server")); }

    /// What went unanswered while no server answered is all that went wrong.
    static void expectOnlyUnanswered() {
        for (const QString& fault : drive::Driver::takeFaults())
            EXPECT_TRUE(fault.startsWith("the local server does not answer")) << fault.toStdString();
    }

    pid_t stopped_ = 0;
};

TEST_F(HungServer, StoppedDuringAScreenSave) {
    launch();
    typeNumber(*this);
    waitFor("board_form/save_btn");
    const pid_t old = stopServer();
    QElapsedTimer waited;
    waited.start();
    tap("board_form/save_btn");
    waitForText("The server did not answer. Please try again.");
    EXPECT_LT(waited.elapsed(), 30'000) << "the save gave up in its time";
    EXPECT_TRUE(canTap("board_form/save_btn")) << "she can save again";
    expectOnlyUnanswered();

    // The stopped server was ended and another took its place, on the same database.
    ASSERT_TRUE(waitReally([&] { return replaced(old); }, 30'000));
    EXPECT_NE(kill(old, 0), 0) << "the stopped server is gone";
    stopped_ = 0;
    tap("board_form/save_btn");
    waitFor("c1");
}

TEST_F(HungServer, StoppedDuringPlay) {
    openTopics();
    chooseBelts();
    playCurrentLevel();
    const pid_t old = stopServer();
    pickCard();
    for (int answered = 0; answered < key::cltotq(); ++answered)
        answerRight();
    waitForText("Level 1 Cleared!");
    run(3000);
    const QString coins = key::totalcoins.text();
    expectOnlyUnanswered();
    ASSERT_TRUE(waitReally([&] { return replaced(old); }, 30'000));
    stopped_ = 0;
    // The saves kept meanwhile go to the new server in this run.
    waitUntil([&] { return storedCoins() == coins; }, "the coins on the new server", 70'000);
    expectOnlyUnanswered();
    quit();
    openTopicList();
    EXPECT_EQ(key::totalcoins.text(), coins);
    EXPECT_EQ(storedCoins(), coins);
    chooseBelts();
    EXPECT_EQ(key::clevel(), 2);
}

TEST_F(HungServer, AServerThatEndsJustAfterItListensIsStartedAgainAfterWaitsThatGrow) {
    returnAsStudent(*this);
    std::vector<qint64> waits;
    for (int round = 0; round < 3; ++round) {
        const pid_t server = serverOf(dataPath("server"));
        ASSERT_NE(server, 0);
        ASSERT_TRUE(waitReally([&] { return listens(); }, 10'000));
        kill(server, SIGKILL);
        QElapsedTimer waited;
        waited.start();
        ASSERT_TRUE(waitReally(
            [&] {
                const pid_t next = serverOf(dataPath("server"));
                return next != 0 && next != server;
            },
            20'000));
        waits.push_back(waited.elapsed());
    }
    // The first wait is two seconds, and each doubles the last. A timer this long may ring up to 5% early, and a busy
    // machine starts the next server late.
    for (const auto& [round, wait] : {std::pair{0, 2000}, {1, 4000}, {2, 8000}}) {
        EXPECT_GE(waits[round], wait * 95 / 100) << round;
        EXPECT_LT(waits[round], wait * 3 / 2) << round;
    }
    expectOnlyUnanswered();
}

using LocalServerErrors = Journey;

TEST_F(LocalServerErrors, OnlyTheirEndIsKeptWhileTheServerRuns) {
    launch();
    // A server whose disk is full writes a line for every save it turns away.
    const QString full = dataPath("full");
    storage::writeFile(full, "");
    qputenv("VELMORA_SERVER_FULL_DISK_WHILE", full.toUtf8());
    std::optional<QString> address;
    LocalServer server(dataPath("another-server"),
                       [&](const QString& at, LocalServer::Trouble, const QString&) { address = at; });
    qunsetenv("VELMORA_SERVER_FULL_DISK_WHILE");
    ASSERT_TRUE(waitReally([&] { return address.has_value(); }, 10'000));
    ASSERT_FALSE(address->isEmpty());

    net::HttpsTransport client(net::HttpsTransport::KeyStore::Memory);
    client.trust(*address, server.certificateFile());
    int turnedAway = 0;
    for (int made = 0; made < 300; ++made) {
        bool answered = false;
        const QString form = QString("paytmphone=%1&device_id=home").arg(9'100'000'000LL + made);
        client.send(
            {"POST", *address + "/velmora/userlogin_multiple.php", "application/x-www-form-urlencoded", form.toUtf8()},
            [&](const net::Reply& reply) {
                answered = true;
                turnedAway += reply.serverDiskFull();
            });
        ASSERT_TRUE(waitReally([&] { return answered; }, 10'000));
    }
    EXPECT_EQ(turnedAway, 300);
    // What came last is there, from the start of a line, and no more than the tail.
    ASSERT_TRUE(waitReally([&] { return server.errorTail().size() >= LocalServer::keptErrorBytes / 2; }, 5000));
    const QByteArray tail = server.errorTail();
    EXPECT_LE(tail.size(), LocalServer::keptErrorBytes);
    EXPECT_TRUE(tail.startsWith("velmora-server: ")) << tail.left(80).toStdString();
    EXPECT_TRUE(tail.endsWith("database or disk is full\n")) << tail.right(80).toStdString();
}

} // namespace
} // namespace velmora
