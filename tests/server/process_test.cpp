/*
 * Runs the real server program as a child process and checks what a caller in the fixture can't:
 * start-up failures, the options file, TLS, HTTP limits and survival of sudden kills.
 * ServerProcess starts the program and learns its port from the line it prints, and postForm talks
 * to it over HTTPS. A device key obtained at sign-in must be passed on to later clients, since
 * each new client starts without one.
 */
#include "server/server_fixture.h"
#include "server/server_process.h"
#include "storage/files.h"

#include <csignal>
#include <semaphore>
#include <thread>

namespace velmora::server {
namespace {

constexpr auto signInForm = "paytmphone=9876543210&device_id=home";

// Port 0 means that no "listening" line came. The exit must be an ordinary one with a non-zero
// code, which tells a reported failure from a crash, and standard error must hold exactly one
// line.
void expectOneLineAndFailure(ServerProcess&& server) {
    EXPECT_EQ(server.port(), 0);
    server.process().waitForFinished();
    EXPECT_EQ(server.process().exitStatus(), QProcess::NormalExit);
    EXPECT_NE(server.process().exitCode(), 0);
    EXPECT_EQ(server.process().readAllStandardError().count('\n'), 1);
}

TEST(ServerProgram, SaysInOneLineWhyItCannotStart) {
    const QTemporaryDir data;
    const ServerProcess running(data.filePath("running"));
    writeWhole(data.filePath("file"), "not a folder");
    writeWhole(data.filePath("mistyped/options.txt"), "maintainance\n");
    // A full 4096 bytes that lack the SQLite header, so the file exists but can't be opened as a
    // database.
    writeWhole(data.filePath("damaged/velmora.db"), QByteArray(4096, 'x'));
    // The temporary Database is gone at the end of this statement, before the server opens the
    // same file.
    Database(ensureFolder(data.filePath("newer")) + "/velmora.db").run("PRAGMA user_version = 999");

    // The server in "running" lives until the end of the test, so its port is still taken here.
    expectOneLineAndFailure(ServerProcess(data.filePath("busy"), {"--port", QString::number(running.port())}));
    expectOneLineAndFailure(ServerProcess(data.path(), {"--colour"}));
    for (const char* folder : {"file", "mistyped", "damaged", "newer"})
        expectOneLineAndFailure(ServerProcess(data.filePath(folder)));
}

TEST(ServerProgram, ReadsItsOptionsFileKeepsItsCertificateAndLogsNothing) {
    const QTemporaryDir data;
    // Mixes the forms that must be read: a comment line, a bare option, a blank line, and a dashed
    // option with a value and a trailing comment.
    writeWhole(data.filePath("options.txt"), "# gates\nmaintenance\n\n--required-version v_9.0.0 # soon\n");
    {
        // The inner block ends this server before the second one starts on the same folder.
        const ServerProcess first(data.path());
        QFile::copy(data.filePath("cert.pem"), data.filePath("first.pem"));
    }
    ServerProcess server(data.path());
    const auto client = server.client();
    // Trusts the certificate copied from the first run. Had the second run made a new one, the
    // handshake would fail and postForm would return an empty string.
    client->set_ca_cert_path(data.filePath("first.pem").toStdString());
    EXPECT_EQ(postForm(*client, "userlogin_multiple.php", signInForm).split("-$^$-").value(20), "yes");
    EXPECT_TRUE(postForm(*client, "checkversion.php", "stud_id=1&versionvar=v_2.3.2").startsWith("success,yes"));
    postForm(*server.client(), "userlogin_multiple.php", "paytmphone=9876543210&device_id=other");

    server.process().terminate();
    EXPECT_TRUE(server.process().waitForFinished());
    // ServerProcess already took the "listening" line, so anything left on either stream was
    // written while serving.
    EXPECT_EQ(server.process().readAllStandardOutput() + server.process().readAllStandardError(), "");
}

TEST(ServerProgram, RefusesWhatItCannotReadAndGoesOn) {
    const QTemporaryDir data;
    const ServerProcess server(data.path());
    const std::string coins = "/velmora/update_velmora_coins.php";
    const std::string save = "stud_id=1&total_coins=5&filler=";
    const std::string huge = save + std::string(3 << 20, 'x');
    // Sends the body without announcing its length, so the server has to count the bytes as they
    // arrive instead of trusting a header.
    const auto inChunks = [&huge](size_t, httplib::DataSink& sink) {
        sink.write(huge.data(), huge.size());
        sink.done();
        return true;
    };
    // Gives -1 when no reply came at all, so a dropped connection can't pass for a refusal.
    const auto status = [](const httplib::Result& result) { return result ? result->status : -1; };
    std::string key;
    postForm(*server.client(), "userlogin_multiple.php", signInForm, &key);

    // Bad hex digits, a cut-off escape, a byte that UTF-8 never uses, a character missing its last
    // byte, and a NUL. Each request has a connection of its own, so one refusal can't affect the
    // next.
    for (const char* filler : {"%zz", "%", "%FF", "%E0%A4", "%00"})
        EXPECT_EQ(status(server.client(key)->Post(coins, save + filler, "text/xml")), 400) << filler;
    EXPECT_EQ(status(server.client(key)->Post(coins, huge, "text/xml")), 413);
    EXPECT_EQ(status(server.client(key)->Post(coins, inChunks, "image/png")), 413);
    EXPECT_EQ(status(server.client(key)->Delete(coins)), 405);
    for (const char* path :
         {"/velmora/nothing.php", "/velmora/%2e%2e/key.pem", "/..%2fkey.pem", "/../bin/velmora-server"})
        EXPECT_EQ(status(server.client(key)->Get(path)), 404) << path;
    // The reply is ignored; what counts is that the server still answers the requests after this
    // range beyond the end.
    server.client(key)->Get("/velmora/about", {{"Range", "bytes=100-99999999"}});

    const auto client = server.client(key);
    // cert_name comes in both the query and the body, and the body's wins. There "+" is a space
    // and "%2B" a plus, giving "A&B + आ". Field 8 must still be 0 although the refused saves
    // carried total_coins=5.
    postForm(*client, "savestudentnamengender.php?stud_id=1&cert_name=Query", "cert_name=A%26B+%2B+%E0%A4%86");
    EXPECT_THAT(at(postForm(*client, "userlogin_multiple.php", signInForm).split("-$^$-"), {8, 36}),
                ElementsAre("0", "A&B + आ"));
}

TEST(ServerProgram, KeepsEveryAnsweredSaveThroughAHundredKills) {
    const QTemporaryDir data;
    qint64 kept = 0;
    std::string key;
    for (int round = 0; round <= 100; ++round) {
        ServerProcess server(data.path());
        const auto client = server.client(key);
        // Each save adds one diamond, so the balance counts them. The one under way at the kill may count too.
        const qint64 balance =
            postForm(*client, "userlogin_multiple.php", signInForm, &key).split("-$^$-").value(23, "-1").toLongLong();
        // A missing field reads as -1, which fails this check in the first round too. A lost save
        // would make the difference negative.
        ASSERT_THAT(balance - kept, testing::AnyOf(0, 1)) << "round " << round;
        kept = balance;

        std::counting_semaphore<> answered(0);
        const int savesBeforeKill = 1 + round % 7;
        // Declared last, so it is joined first when the round ends. kept is therefore settled, and
        // client and server still exist, until the thread has stopped.
        const std::jthread saver([&] {
            while (postForm(*client, "update_diamonds.php", "stud_id=1&diamonds=1").startsWith("success")) {
                ++kept;
                answered.release();
            }
            // Releases enough permits for the whole wait, so the main thread can't hang if saving
            // fails early.
            answered.release(savesBeforeKill);
        });
        for (int save = 0; save < savesBeforeKill; ++save)
            answered.acquire();
        // SIGKILL can't be caught, so the server gets no chance to write anything more, while the
        // saver is probably in the middle of a request.
        kill(static_cast<pid_t>(server.process().processId()), SIGKILL);
    }
    // The waits add up to 14 × 28 + 1 + 2 + 3 = 398 saves over the 101 rounds, so 300 shows that
    // the loop did real work.
    EXPECT_GT(kept, 300);
    EXPECT_EQ(Database(data.filePath("velmora.db")).row("PRAGMA integrity_check")->text("integrity_check"), "ok");
}

} // namespace
} // namespace velmora::server
