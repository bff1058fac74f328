// The database file holds everything once the server has ended, and a damaged one is never opened for writing.
#include "server/server_fixture.h"
#include "server/server_process.h"
#include "storage/files.h"

#include <QDir>

#include <QScopeGuard>

#include <csignal>
#include <sys/mount.h>

namespace velmora::server {
namespace {

// The first sign-in on an empty database makes the student with id 1, which the forms below rely
// on.
constexpr auto signInForm = "paytmphone=9876543210&device_id=home";

/// The coins of the student, asked by the device that holds this key.
QString coinsIn(ServerProcess& server, const std::string& key = {}) {
    // Signing in is the read: field 8 of the reply holds the coins. A reply too short for that
    // gives an empty string, which equals no expected amount.
    return postForm(*server.client(key), "userlogin_multiple.php", signInForm).split("-$^$-").value(8);
}

/// A folder whose database holds a student with 4,200 coins, written by a server that ended as `signal` ends it.
/// Gives the device's key.
std::string storeCoins(const QString& folder, int signal = SIGTERM) {
    ServerProcess server(folder);
    std::string key;
    {
        // The client lives in a block of its own, so it is gone before the server gets its signal.
        const auto client = server.client();
        postForm(*client, "userlogin_multiple.php", signInForm, &key);
        postForm(*client, "update_velmora_coins.php", "stud_id=1&total_coins=4200");
    }
    // SIGTERM and SIGINT let the server finish its work, while SIGKILL cannot be caught and leaves
    // the log beside the database.
    kill(static_cast<pid_t>(server.process().processId()), signal);
    // Callers open, copy or spoil the files right after this returns, so the process must have
    // ended first.
    server.process().waitForFinished();
    return key;
}

// A missing file gives the same empty bytes as an empty one, so a log that is absent both before
// and after compares as unchanged.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(DatabaseFile, HoldsEverythingAloneOnceTheServerIsTerminatedOrInterrupted) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const QTemporaryDir data;
        const std::string key = storeCoins(data.path(), signal);
        EXPECT_FALSE(QFileInfo::exists(data.filePath("velmora.db-wal"))) << signal;
        EXPECT_FALSE(QFileInfo::exists(data.filePath("velmora.db-open"))) << signal;

        // A copy of the file alone, as a backup would take it.
        const QTemporaryDir copy;
        // Only the main file is copied. Had the last save still been in the log, the copy would
        // lack the 4200 coins.
        ASSERT_TRUE(QFile::copy(data.filePath("velmora.db"), copy.filePath("velmora.db")));
        ServerProcess server(copy.path());
        EXPECT_EQ(coinsIn(server, key), "4200") << signal;
        // The mask covers the permission bits of the group and of others, so only the owner may
        // have access.
        EXPECT_EQ(QFileInfo(data.filePath("velmora.db")).permissions() & 0x0077, 0);
    }
}

TEST(DatabaseFile, ADamagedOneIsLeftAsItWasAndSaidSoUntilItIsKeptAsideOnRequest) {
    // Each entry pairs a name with the function that spoils the folder. The name is more than a
    // label: one that starts with "log" has the server killed rather than ended, so that there is
    // a log to spoil.
    const std::vector<std::pair<const char*, std::function<void(const QString&)>>> damages = {
        {"emptied", [](const QString& folder) { QFile(folder + "/velmora.db").resize(0); }},
        {"cut short",
         [](const QString& folder) {
             QFile file(folder + "/velmora.db");
             file.resize(file.size() / 2);
         }},
        {"garbled",
         [](const QString& folder) {
             QFile file(folder + "/velmora.db");
             // Opening for writing alone would empty the file; this mode keeps what is there. The
             // middle third is then overwritten, so the size and the start of the file still look
             // right.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(file.size() / 3);
             file.write(QByteArray(file.size() / 3, '\x5a'));
         }},
        {"without tables",
         [](const QString& folder) {
             // What replaces the file is a sound SQLite database with a version set but no tables,
             // so a check of the file format alone would let it pass.
             QFile::remove(folder + "/velmora.db");
             SQLite::Database(QString(folder + "/velmora.db").toStdString(),
                              SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)
                 .exec("PRAGMA user_version = 1");
         }},
        // The server was killed, so the last saves are in the log alone; then the log went.
        {"log deleted", [](const QString& folder) { QFile::remove(folder + "/velmora.db-wal"); }},
        {"log garbled", [](const QString& folder) { writeWhole(folder + "/velmora.db-wal", QByteArray(8192, 'g')); }},
    };
    for (const auto& [damage, spoil] : damages) {
        const QTemporaryDir data;
        storeCoins(data.path(), QString(damage).startsWith("log") ? SIGKILL : SIGTERM);
        spoil(data.path());
        // Taken after the damage and before any server sees it, so any later difference is the
        // server's doing.
        const QByteArray before = bytesOf(data.filePath("velmora.db"));
        const QByteArray logBefore = bytesOf(data.filePath("velmora.db-wal"));

        ServerProcess refused(data.path());
        EXPECT_EQ(refused.port(), 0) << damage;
        // The exit code and the whole error text can be relied on only once the process has ended.
        refused.process().waitForFinished();
        EXPECT_EQ(refused.process().exitCode(), 3) << damage;
        const QString said = QString::fromUtf8(refused.process().readAllStandardError());
        EXPECT_TRUE(said.contains("is damaged")) << damage << ": " << said.toStdString();
        // One line break means one line of explanation, with no further errors around it.
        EXPECT_EQ(said.count('\n'), 1) << damage;
        EXPECT_EQ(bytesOf(data.filePath("velmora.db")), before) << damage << ": the file is left as it was";
        EXPECT_EQ(bytesOf(data.filePath("velmora.db-wal")), logBefore) << damage;

        ServerProcess afresh(data.path(), {"--set-aside"});
        ASSERT_NE(afresh.port(), 0) << damage;
        // No key is passed: in a new database the phone is unknown, so the sign-in makes a new
        // student, who has no coins.
        EXPECT_EQ(coinsIn(afresh), "0") << damage << ": a new database";
        const QStringList aside = QDir(data.path()).entryList({"velmora-damaged-*.db"});
        ASSERT_EQ(aside.size(), 1) << damage;
        EXPECT_EQ(bytesOf(data.filePath(aside[0])), before) << damage << ": the damaged file is kept whole";
    }
}

// The counterpart of the deleted log above: after the same kill, an untouched log is no damage,
// and the save it holds is recovered.
TEST(DatabaseFile, AServerKilledMidwayStartsAgainOnItsLog) {
    const QTemporaryDir data;
    const std::string key = storeCoins(data.path(), SIGKILL);
    ServerProcess server(data.path());
    EXPECT_EQ(coinsIn(server, key), "4200");
}

TEST(DatabaseFile, AFullDiskTurnsSavesAwayAsTroubleAndReadsStillWork) {
    const QTemporaryDir data;
    const QString full = data.filePath("full");
    // The variable names a file, and the disk counts as full while that file exists. It must be
    // set before the server starts, since a process takes its environment at its start, and it is
    // unset afterwards so that later servers do not inherit it.
    qputenv("VELMORA_SERVER_FULL_DISK_WHILE", full.toUtf8());
    ServerProcess server(data.path());
    qunsetenv("VELMORA_SERVER_FULL_DISK_WHILE");
    const auto client = server.client();
    std::string key;
    postForm(*client, "userlogin_multiple.php", signInForm, &key);
    // The student is made while there is still room; only the save that follows meets the full
    // disk.
    writeWhole(full, "");
    const auto saved = client->Post("/velmora/update_velmora_coins.php", "stud_id=1&total_coins=4200", "text/xml");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 507);
    EXPECT_EQ(coinsIn(server, key), "0");
    QFile::remove(full);
    postForm(*client, "update_velmora_coins.php", "stud_id=1&total_coins=4200");
    EXPECT_EQ(coinsIn(server, key), "4200");
}

TEST(DatabaseFile, AReallyFullDiskIsSaidAsSuchAndLosesNothing) {
    const QTemporaryDir mountPoint;
    if (mount("tmpfs", QFile::encodeName(mountPoint.path()).constData(), "tmpfs", 0, "size=4m") != 0)
        GTEST_SKIP() << "a small file system needs root to mount";
    // Declared before the server, so it runs after the server is destroyed. Detaching works even
    // if something still holds the mount, and the temporary folder can then be removed.
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(mountPoint.path()).constData(), MNT_DETACH); });
    const QString data = mountPoint.path() + "/server";
    ServerProcess server(data);
    ASSERT_NE(server.port(), 0);
    const auto client = server.client();
    std::string key;
    postForm(*client, "userlogin_multiple.php", signInForm, &key);
    postForm(*client, "update_velmora_coins.php", "stud_id=1&total_coins=100");

    // Everything else fills the disk, as on a family computer with one.
    QFile ballast(mountPoint.path() + "/ballast");
    // Without a buffer each write reaches the file system at once, so a full disk shows as a short
    // or failed write. A buffered one could seem to succeed.
    ASSERT_TRUE(ballast.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'b');
    // The disk holds 4 MB, so at most 1024 blocks of 4096 bytes fit before a write falls short and
    // ends the loop.
    while (ballast.write(block) == block.size()) {
    }
    ballast.close();

    // One endpoint of each kind, the PHP-style one and the native one, must report the same
    // trouble.
    for (const auto& [endpoint, form] : {std::pair{"/velmora/update_velmora_coins.php", "stud_id=1&total_coins=4200"},
                                         std::pair{"/native/school_info", "stud_id=1&school=Hill+Side"}}) {
        const auto saved = client->Post(endpoint, form, "application/x-www-form-urlencoded");
        ASSERT_TRUE(saved) << endpoint;
        EXPECT_EQ(saved->status, 507) << endpoint;
    }
    EXPECT_EQ(coinsIn(server, key), "100") << "reads still work, and nothing was half kept";

    // Once there is room again, the same running server takes saves without a restart.
    QFile::remove(ballast.fileName());
    postForm(*client, "update_velmora_coins.php", "stud_id=1&total_coins=4200");
    EXPECT_EQ(coinsIn(server, key), "4200");
}

} // namespace
} // namespace velmora::server
