// Saves that the server does not take in are kept in the data folder, in order, and sent again.
#include "platform/net/net.h"
#include "platform/net/transport.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "platform_fixture.h"
#include "support/small_disk.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

/// Holds every request until the test answers it. As a step of the driver does, it lets the kept saves' file be
/// written before and after each reply, so that what the app hears follows from the file as it then is.
struct HeldTransport final : net::Transport {
    void send(const net::Request& request, net::Handler handler) override {
        held.push_back({request, std::move(handler)});
    }
    /// Answers the oldest request still unanswered.
    QString answer(net::Reply reply) {
        net::finishKeptWrites();
        const QString answered = answerAtOnce(reply);
        net::finishKeptWrites();
        return answered;
    }
    /// The same, while the file may still be being written.
    QString answerAtOnce(const net::Reply& reply) {
        for (auto& [request, handler] : held)
            if (handler) {
                std::exchange(handler, {})(reply);
                return QUrl(request.url).fileName();
            }
        // An empty name means that no request was waiting for an answer. The full-disk test uses
        // this to tell when it has to let time pass until the next try.
        return {};
    }
    // Lists what was sent since the transport was made, answered or not, so a save that was tried
    // twice appears twice.
    QStringList sent() const {
        QStringList files;
        for (const auto& [request, handler] : held)
            files << QUrl(request.url).fileName();
        return files;
    }
    std::vector<std::pair<net::Request, net::Handler>> held;
};

/// A disk that takes its time over every sync: a file system of its own over a folder, mounted for one test. Mounting
/// needs root and the kernel's user file systems; elsewhere `mounted()` is false.
class SlowDisk {
public:
    // Starts the file system's server as a child process and waits until the mount shows up.
    // Without root, the fuse device or the backing folder it returns early, with `server_` at -1
    // and `mounted_` false, and the destructor then has nothing to undo.
    explicit SlowDisk(int syncMs) {
        if (geteuid() != 0 || !QFileInfo::exists("/dev/fuse") || !QDir().mkpath(backing_.path() + "/data"))
            return;
        const QByteArray backing = QFile::encodeName(backing_.path());
        const QByteArray mountPoint = QFile::encodeName(mountPoint_.path());
        const QByteArray ms = QByteArray::number(syncMs);
        server_ = fork();
        if (server_ == 0) {
            execl(SLOW_DISK, "slow-disk", backing.constData(), mountPoint.constData(), ms.constData(), nullptr);
            // Reached only if `execl` fails. `_exit` ends the child without running the exit
            // handlers and destructors that it copied from the test process.
            _exit(127);
        }
        QElapsedTimer waited;
        waited.start();
        // The wait ends when the mount appears, when the child has ended (`waitpid` gives 0 only
        // while it runs) or after ten seconds.
        while (server_ > 0 && !(mounted_ = isMounted()) && waitpid(server_, nullptr, WNOHANG) == 0 &&
               waited.elapsed() < 10'000)
            QThread::msleep(10);
    }
    ~SlowDisk() {
        if (server_ <= 0)
            return;
        // Unmounting has to come before the two temporary folders are removed, and it does, since
        // members are destroyed after this body. `MNT_DETACH` takes the mount away even if
        // something still holds a file open on it.
        umount2(QFile::encodeName(mountPoint_.path()).constData(), MNT_DETACH);
        // Unmounted, the file system's server ends of itself.
        QElapsedTimer waited;
        waited.start();
        // The child is given five seconds to end and is then killed. In both cases `waitpid`
        // collects it, so that no dead process is left over.
        while (waitpid(server_, nullptr, WNOHANG) == 0) {
            if (waited.elapsed() > 5'000) {
                kill(server_, SIGKILL);
                waitpid(server_, nullptr, 0);
                break;
            }
            QThread::msleep(10);
        }
    }
    SlowDisk(const SlowDisk&) = delete;
    SlowDisk& operator=(const SlowDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path(const QString& inside) const { return mountPoint_.path() + '/' + inside; }

private:
    bool isMounted() const {
        QFile mounts("/proc/self/mounts");
        // The spaces on both sides make the whole path match, so a mount whose path merely begins
        // with this one is not taken for it.
        return mounts.open(QIODevice::ReadOnly) &&
               mounts.readAll().contains(" " + QFile::encodeName(mountPoint_.path()) + " ");
    }

    QTemporaryDir backing_;
    QTemporaryDir mountPoint_;
    pid_t server_ = -1;
    bool mounted_ = false;
};

const net::Reply accepted{true, "success-$-", 200};
// A 500 or no reply at all leaves a save waiting to be tried again. Statuses 403 and 404, and a
// reply that says "failed", are final answers instead.
const net::Reply serverTrouble{false, {}, 500};
const net::Reply unreachable{};

class KeptSaves : public PlatformTest {
protected:
    KeptSaves() {
        storage::useDataFolder(data.path());
        settings().host = "https://127.0.0.1:4431";
    }
    QString keptFile() const { return storage::path(Folder::App, "kept_saves.json"); }
    /// Lets time pass as a step of the driver does, with the kept saves' file written at each moment.
    void run(qint64 ms) {
        // Hides the fixture's own `run`, so the tests below use this one. Writes are finished on
        // both sides of the events, because handling an event can start a new write and can also
        // depend on an earlier one.
        clock.advance(ms, [] {
            net::finishKeptWrites();
            QCoreApplication::processEvents();
            Node::destroyRemoved();
            net::finishKeptWrites();
        });
    }
};

TEST_F(KeptSaves, AReadWhoseScreenEndedWhileItWaitedBehindASaveIsNeverSent) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    net::save(net::Form("coins.php", {{"total_coins", 100}}));
    bool answered = false;
    // Held by pointer so that this owner can end in the middle of the test, while `stays` lives on
    // and shows that the reads behind the save are otherwise sent.
    auto left = std::make_unique<Owner>();
    Owner stays;
    net::ask(*left, net::get("details.php"), [&](const net::Reply&) { answered = true; });
    net::ask(stays, net::get("record.php"), [](const net::Reply&) {});
    EXPECT_EQ(transport.sent(), QStringList({"coins.php"})) << "reads wait for the saves before them";

    // The child leaves the screen, or the account, that asked; the save is then taken in.
    left.reset();
    // Taking in the save releases the reads behind it. The one whose owner has ended is dropped at
    // that point and its handler does not run.
    transport.answer(accepted);
    run(0);
    EXPECT_EQ(transport.sent(), QStringList({"coins.php", "record.php"}));
    EXPECT_FALSE(answered);
}

TEST_F(KeptSaves, ASaveNotTakenInWaitsWithThoseAfterItAndGoesFirstWhenTheServerAnswers) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    std::vector<net::KeptSaves> told;
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    QStringList handled;
    net::save(net::Form("coins.php", {{"total_coins", 100}}), [&](const net::Reply&) { handled << "coins 100"; });
    net::save(net::Form("coins.php", {{"total_coins", 200}}), [&](const net::Reply&) { handled << "coins 200"; });

    // The first save fails while the second is still queued behind it, so the news counts two.
    transport.answer(unreachable);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].news, net::KeptSaves::News::Waiting);
    EXPECT_EQ(told[0].count, 2);
    EXPECT_TRUE(handled.isEmpty()) << "a save not taken in has not been answered yet";

    // Reads go past the saves that wait, and the one that the server answers calls the saves back.
    std::optional<QString> read;
    Owner screen;
    net::ask(screen, net::get("record.php"), [&](const net::Reply& reply) { read = reply.text(); });
    EXPECT_EQ(transport.sent(), QStringList({"coins.php", "record.php"}));
    // The failed save has had its answer, so the oldest request still open is the read. Its
    // success shows that the server can be reached, and the first save goes out again without
    // waiting for its timer.
    transport.answer(accepted);
    run(0);
    EXPECT_EQ(read, "success-$-");
    EXPECT_EQ(transport.sent(), QStringList({"coins.php", "record.php", "coins.php"}));
    // The order decides the result: if the total of 200 went first, the older 100 would overwrite
    // it.
    EXPECT_TRUE(transport.held.back().first.body.contains("total_coins=100")) << "the older total goes first";

    transport.answer(serverTrouble);
    EXPECT_EQ(told.size(), 1u) << "the child is told once";
    // After a second failed try the wait is 10,000 ms, twice the 5,000 ms that follow the first.
    // One millisecond short of it nothing is sent.
    run(9'999);
    EXPECT_EQ(transport.sent().size(), 3);
    run(1);
    ASSERT_EQ(transport.sent().size(), 4) << "and the save is tried again a while later";
    transport.answer(accepted);
    // A save that is taken in sends the next one at once, without a timer.
    ASSERT_EQ(transport.sent().size(), 5);
    EXPECT_TRUE(transport.held.back().first.body.contains("total_coins=200"));
    transport.answer(accepted);
    EXPECT_EQ(handled, QStringList({"coins 100", "coins 200"}));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].news, net::KeptSaves::News::Saved);
    EXPECT_FALSE(QFileInfo::exists(keptFile())) << "nothing is left to keep";
}

TEST_F(KeptSaves, RefusalsAndFailedRepliesAreAnsweredAndNotSentAgain) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    int told = 0;
    dispatcher.watchKept([&](const net::KeptSaves&) { ++told; });
    std::vector<net::Reply> replies;
    for (int save = 0; save < 3; ++save)
        net::save(net::Form("level.php"), [&](const net::Reply& reply) { replies.push_back(reply); });
    // Three answers suit three saves, because each of these is final and lets the next save go.
    // None is kept, so nothing is told, and two minutes later there are still just three requests.
    transport.answer({false, {}, 403});
    transport.answer({true, "failed-$-no", 200});
    transport.answer({false, {}, 404});
    run(120'000);
    EXPECT_EQ(transport.sent().size(), 3);
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_FALSE(replies[0].fields().success());
    EXPECT_EQ(told, 0);
}

// The inner block stands for one run of the app and the code after it for the next. Of the first
// run only the file remains, so order, method, type, body and query must all come out of it.
TEST_F(KeptSaves, SavesOutliveTheAppInOrderAndGoBeforeAnythingElseWhenItStartsAgain) {
    {
        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        net::save(net::Form("update_streaks.php", {{"clevel", 2}}).alsoInQuery().asXml());
        net::save(net::get("save_beltlevelinfo.php", {{"belt", "White"}}));
        transport.answer(unreachable);
        // The third is under way, and its snapshot is still being written, when the app ends.
        net::save(net::Form("update_velmora_coins.php", {{"total_coins", "41500"}}));
    }
    const QFile::Permissions modes = QFileInfo(keptFile()).permissions();
    EXPECT_TRUE(modes.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    // In Qt's permission bits 0x0070 stands for the group and 0x0007 for others, so the mask
    // covers everyone but the owner.
    EXPECT_EQ(modes & 0x0077, 0) << "only its owner may read it";
    // The server may answer on another port after a restart.
    settings().host = "https://127.0.0.1:5552";
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    std::vector<net::KeptSaves> told;
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    // Called before the read is made, so that the read finds the kept saves ahead of it and has to
    // wait for them.
    dispatcher.takeUpKept();
    EXPECT_EQ(dispatcher.keptCount(), 3);

    Owner screen;
    net::ask(screen, net::get("checkversion.php"), [](const net::Reply&) {});
    ASSERT_EQ(transport.sent(), QStringList({"update_streaks.php"}));
    const net::Request& first = transport.held[0].first;
    // The host is the new one, so a kept save is tied to its path and not to the server address it
    // was made for. `alsoInQuery` puts the pairs into both the address and the body.
    EXPECT_EQ(first.url, "https://127.0.0.1:5552/velmora/update_streaks.php?clevel=2");
    EXPECT_EQ(first.method, "POST");
    EXPECT_EQ(first.contentType, "text/xml");
    EXPECT_EQ(first.body, "clevel=2");
    for (int save = 0; save < 3; ++save)
        transport.answer(accepted);
    EXPECT_EQ(transport.sent(), QStringList({"update_streaks.php", "save_beltlevelinfo.php", "update_velmora_coins.php",
                                             "checkversion.php"}));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].news, net::KeptSaves::News::Saved) << "she hears that what waited last time is saved";
}

TEST_F(KeptSaves, EachSaveShowsAnIdOfItsOwnOnEveryTryAndAfterARestart) {
    const QRegularExpression randomHex(R"(\A[0-9a-f]{32}\z)");
    QByteArray first;
    {
        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        net::save(net::Form("update_diamonds.php", {{"diamonds", 150}}));
        net::save(net::Form("update_diamonds.php", {{"diamonds", 150}}));
        transport.answer(unreachable);
        // The first wait after a failure is 5 seconds, so this brings exactly one more try.
        run(5'000);
        ASSERT_EQ(transport.sent().size(), 2);
        first = transport.held[0].first.saveId;
        EXPECT_TRUE(randomHex.match(QString::fromLatin1(first)).hasMatch()) << first.toStdString();
        EXPECT_EQ(transport.held[1].first.saveId, first) << "the same save, tried again";
        transport.answer(accepted);
        ASSERT_EQ(transport.sent().size(), 3);
        // The id does not come from the content: two equal saves get different ids, while a
        // repeated one keeps its own. That is what tells a second try from a second save.
        EXPECT_NE(transport.held[2].first.saveId, first) << "another save, even of the same pairs";
        EXPECT_TRUE(randomHex.match(QString::fromLatin1(transport.held[2].first.saveId)).hasMatch());
        // From here on `first` holds the id of the second save, the one that the next run has to
        // send.
        first = transport.held[2].first.saveId;
    }
    // The app ends with the second under way; the next run sends it with its id.
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    dispatcher.takeUpKept();
    Owner screen;
    net::ask(screen, net::get("checkversion.php"), [](const net::Reply&) {});
    ASSERT_EQ(transport.sent().size(), 1);
    EXPECT_EQ(transport.held[0].first.saveId, first);
    transport.answer(accepted);
    ASSERT_EQ(transport.sent(), QStringList({"update_diamonds.php", "checkversion.php"}));
    EXPECT_TRUE(transport.held[1].first.saveId.isEmpty()) << "a read is no save";
}

TEST_F(KeptSaves, ASaveKeptWithoutAnIdIsGivenOneThatItKeeps) {
    // As an older app left it.
    storage::write(Folder::App, "kept_saves.json",
                   R"([{"body": "ZGlhbW9uZHM9MTUw", "method": "POST", "path": "/velmora/update_diamonds.php",)"
                   R"( "type": "text/xml"}])");
    QByteArray given;
    // Neither start answers the save, so the second finds it in the file again. It must then carry
    // the id given in the first start, which shows that the id was written back and not just made
    // up for sending.
    for (int start = 0; start < 2; ++start) {
        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        dispatcher.takeUpKept();
        Owner screen;
        net::ask(screen, net::get("checkversion.php"), [](const net::Reply&) {});
        ASSERT_EQ(transport.sent(), QStringList({"update_diamonds.php"}));
        const net::Request& sent = transport.held[0].first;
        EXPECT_EQ(sent.body, "diamonds=150");
        // Zero stands for an unknown time. The start does not put its own time in its place, as
        // the save may be much older.
        EXPECT_EQ(sent.madeAt, 0) << "it says nothing of when it was made";
        EXPECT_EQ(sent.saveId.size(), 32);
        if (start == 1) {
            EXPECT_EQ(sent.saveId, given) << "the id it was given is the one it keeps";
        }
        given = sent.saveId;
    }
}

TEST_F(KeptSaves, AnUnansweredSaveIsKeptAfterTenSecondsAndItsLateReplyIsNotTakenForTheNextTry) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    int handled = 0;
    net::save(net::Form("lost.php"), [&](const net::Reply&) { ++handled; });
    net::save(net::Form("next.php"));
    // A save without an answer is given up for the moment after 10,000 ms. It is then kept, and
    // tried again 5,000 ms later, which makes two requests for the same save by the time of the
    // late reply.
    run(9'999);
    EXPECT_EQ(transport.sent().size(), 1);
    run(1);
    EXPECT_EQ(transport.sent().size(), 1) << "the next save waits behind the one that is kept";
    EXPECT_EQ(dispatcher.keptCount(), 2);
    run(5'000);
    ASSERT_EQ(transport.sent(), QStringList({"lost.php", "lost.php"}));
    transport.answer(accepted); // the first try, late
    // Once a second try is out, the reply to the first no longer counts, so the handler has not
    // run and the next save still waits. The reply to the second try settles both.
    EXPECT_EQ(handled, 0);
    transport.answer(accepted);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(transport.sent(), QStringList({"lost.php", "lost.php", "next.php"}));
}

TEST_F(KeptSaves, AKeptSavesLateReplyThatComesBeforeItsNextTryIsTakenIn) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    std::vector<net::KeptSaves> told;
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    int handled = 0;
    net::save(net::Form("late.php"), [&](const net::Reply&) { ++handled; });
    net::save(net::Form("next.php"));
    run(10'000);
    ASSERT_EQ(dispatcher.keptCount(), 2) << "kept once its time is up";
    ASSERT_EQ(told.size(), 1u);

    // The server took it in after all, and says so before the save is tried again.
    run(2'000);
    // Two seconds after the save was kept, the next try is still three seconds away. With no newer
    // try under way, the late reply does belong to the save and settles it.
    transport.answer(accepted);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(transport.sent(), QStringList({"late.php", "next.php"})) << "the next goes at once behind it";
    transport.answer(accepted);
    EXPECT_EQ(dispatcher.keptCount(), 0);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1].news, net::KeptSaves::News::Saved);
    // Long enough for the retry that had been planned to show itself if it were still to come.
    run(120'000);
    EXPECT_EQ(transport.sent().size(), 2) << "what was taken in is not sent again";
    EXPECT_FALSE(QFileInfo::exists(keptFile()));
}

// A save made for a screen differs from one made without an owner: it is not left waiting. It
// prompts an immediate try of the saves ahead of it, and if that fails, the screen gets a failed
// reply and its save is dropped.
TEST_F(KeptSaves, AScreensSaveBehindWaitingSavesAsksTheServerAtOnceAndHearsTheOutcome) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    net::save(net::Form("coins.php"));
    transport.answer(unreachable);
    Owner screen;
    std::vector<net::Reply> shown;
    net::save(screen, net::Form("buy.php"), [&](const net::Reply& reply) { shown.push_back(reply); });
    ASSERT_EQ(transport.sent(), QStringList({"coins.php", "coins.php"})) << "the waiting save is tried again first";
    transport.answer(unreachable);
    ASSERT_EQ(shown.size(), 1u) << "the screen does not wait for ever";
    EXPECT_FALSE(shown[0].ok);
    run(120'000);
    EXPECT_FALSE(transport.sent().contains("buy.php")) << "what the screen was told failed is not sent later";
}

TEST_F(KeptSaves, AFolderThatWillNotHoldThemIsToldOf) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    std::vector<net::KeptSaves> told;
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    // Without the right to write in the folder, the file of kept saves cannot be made.
    ASSERT_TRUE(QFile::setPermissions(storage::path(Folder::App), QFile::ReadOwner | QFile::ExeOwner));
    net::save(net::Form("coins.php"));
    transport.answer(unreachable);
    // Given back at once, so that the folder can be written to and cleared away afterwards.
    QFile::setPermissions(storage::path(Folder::App), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_EQ(told.size(), 1u);
    // Root may write in spite of the permissions, so for root only the news itself is checked and
    // not where the saves are.
    if (getuid() != 0) {
        EXPECT_FALSE(told[0].onDisk);
    }
}

/// A kept file of three saves, as an app that could not reach the server left it.
QByteArray threeKeptSaves() {
    {
        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        // The middle save goes to another endpoint than its neighbours, so the list of sent files
        // shows which of the three came through the damage.
        net::save(net::Form("update_velmora_coins.php", {{"total_coins", 100}}));
        net::save(net::Form("update_streaks.php", {{"clevel", 1}}));
        net::save(net::Form("update_velmora_coins.php", {{"total_coins", 200}}));
        // Only the first save has been sent and failed. The other two are in the file because they
        // wait behind it.
        transport.answer(unreachable);
    }
    return storage::read(Folder::App, "kept_saves.json").value_or("");
}

// A row damages a whole file of three saves in its own way and lists the saves that must survive.
// The next start has to put the damaged file aside unchanged, tell of it, write the readable saves
// to a new file and send them in their old order.
TEST_F(KeptSaves, ADamagedFileIsKeptAsideAndWhatCanBeReadOfItIsSent) {
    const struct {
        const char* damage;
        std::function<void(const QString& file, const QByteArray& whole)> damageIt;
        QStringList sent;
    } damages[] = {
        {"cut to half",
         [](const QString& file, const QByteArray& whole) { QFile(file).resize(whole.size() / 2); },
         {"update_velmora_coins.php"}},
        {"garbled in the middle",
         [](const QString& file, const QByteArray& whole) {
             QByteArray bytes = whole;
             const qsizetype middle = bytes.indexOf("update_streaks") > 0 ? bytes.size() / 2 : 0;
             // Forty bytes around the middle of the file are overwritten. They spoil the second
             // save, and reading has to find its way again to the third.
             bytes.replace(middle - 20, 40, QByteArray(40, '\x5a'));
             storage::writeFile(file, bytes);
         },
         {"update_velmora_coins.php", "update_velmora_coins.php"}},
        {"garbled inside a save",
         [](const QString& file, const QByteArray& whole) {
             // The middle save's body still reads as a text, but not as the one that was written.
             QByteArray bytes = whole;
             // The search starts one past the first "body" key and so finds the second, which
             // belongs to the middle save.
             const qsizetype body = bytes.indexOf("\"body\"", bytes.indexOf("\"body\"") + 1);
             // The character is certain to change: an A becomes a B, and anything else an A. The
             // file still parses, so the save can be turned down only by checking its content.
             bytes[body + 10] = bytes[body + 10] == 'A' ? 'B' : 'A';
             storage::writeFile(file, bytes);
         },
         {"update_velmora_coins.php", "update_velmora_coins.php"}},
        {"emptied", [](const QString& file, const QByteArray&) { QFile(file).resize(0); }, {}},
        {"made a folder",
         [](const QString& file, const QByteArray&) {
             QFile::remove(file);
             // The inner folder keeps the outer one from being empty, so it cannot simply be
             // removed or replaced by a file.
             QDir().mkpath(file + "/inside");
         },
         {}},
    };
    for (const auto& [damage, damageIt, sent] : damages) {
        SCOPED_TRACE(damage);
        QTemporaryDir folder;
        storage::useDataFolder(folder.path());
        const QByteArray whole = threeKeptSaves();
        // Makes sure that the file was whole before the damage; otherwise a row could pass for the
        // wrong reason.
        ASSERT_EQ(whole.count("\"id\""), 3);
        damageIt(keptFile(), whole);
        const bool wasFolder = QFileInfo(keptFile()).isDir();
        // Taken before the start, to compare with the file put aside. For the folder there is
        // nothing to read and this stays empty.
        const QByteArray damagedBytes = storage::read(Folder::App, "kept_saves.json").value_or("");

        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        std::vector<net::KeptSaves> told;
        dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
        dispatcher.takeUpKept();
        // The new file is written in the background, so its presence can be judged only after
        // this.
        dispatcher.finishWrites();
        const QStringList aside = QDir(storage::path(Folder::App)).entryList({"kept_saves-damaged-*.json"});
        ASSERT_EQ(aside.size(), 1) << "the damaged file is kept aside";
        const QString asidePath = storage::path(Folder::App, aside[0]);
        EXPECT_EQ(QFileInfo(asidePath).isDir(), wasFolder);
        if (!wasFolder) {
            EXPECT_EQ(storage::readFile(asidePath), damagedBytes) << "untouched";
        }
        ASSERT_FALSE(told.empty()) << "and she hears of it";
        EXPECT_EQ(told[0].news, net::KeptSaves::News::Damaged);
        EXPECT_EQ(dispatcher.keptCount(), sent.size()) << "every save that can be read waits";
        EXPECT_EQ(storage::exists(Folder::App, "kept_saves.json"), !sent.isEmpty()) << "in a whole file";
        Owner screen;
        net::ask(screen, net::get("checkversion.php"), [](const net::Reply&) {});
        // Only the saves are answered. The read then goes out last, which shows that no further
        // save stood before it.
        for (qsizetype save = 0; save < sent.size(); ++save)
            transport.answer(accepted);
        EXPECT_EQ(transport.sent(), sent + QStringList{"checkversion.php"});
        EXPECT_TRUE(QFileInfo::exists(asidePath)) << "and it stays aside once they are in";
    }
}

// The time is fixed when the save is made, in seconds since the epoch. An hour of tries and
// another hour before the next start must not move it, in memory or in the file.
TEST_F(KeptSaves, AKeptSaveSaysWhenItWasMadeOnEveryTryAndAfterARestart) {
    const qint64 made = clock.dateTime().toSecsSinceEpoch();
    {
        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        net::save(net::Form("update_beltcomplete.php", {{"belt", "White"}}));
        transport.answer(unreachable);
        run(3'600'000);
        ASSERT_GE(transport.held.size(), 2u);
        EXPECT_EQ(transport.held[0].first.madeAt, made);
        EXPECT_EQ(transport.held.back().first.madeAt, made) << "an hour later, still the time it was made";
    }
    run(3'600'000);
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    dispatcher.takeUpKept();
    Owner screen;
    net::ask(screen, net::get("checkversion.php"), [](const net::Reply&) {});
    ASSERT_EQ(transport.sent(), QStringList{"update_beltcomplete.php"});
    EXPECT_EQ(transport.held[0].first.madeAt, made);
    transport.answer(accepted);
    ASSERT_EQ(transport.sent().size(), 2);
    EXPECT_EQ(transport.held[1].first.madeAt, 0) << "a read says nothing of it";
}

TEST_F(KeptSaves, SavesMadeAndTakenInQuickSuccessionLeaveTheFileAsTheLastOfThemLeftIt) {
    // Each row makes saves and has the oldest taken in, over and over, answering at once while the file of the saves
    // before is still being written: the file must end as the queue ends, never as an older snapshot had it.
    const struct {
        const char* row;
        int rounds, madeEachRound, takenEachRound;
    } rows[] = {
        {"made, none taken", 1, 40, 0},
        {"made and taken by turns", 30, 2, 1},
        {"all taken in the end", 20, 3, 3},
        {"one at a time", 60, 1, 1},
    };
    // The rows leave 40, 30, 0 and 0 saves: in the second, for example, thirty rounds each make
    // two and take one. The last two must therefore end without a file, even though earlier
    // snapshots held some saves.
    for (const auto& [row, rounds, madeEachRound, takenEachRound] : rows) {
        SCOPED_TRACE(row);
        QTemporaryDir folder;
        storage::useDataFolder(folder.path());
        HeldTransport transport;
        net::Dispatcher dispatcher(transport);
        int made = 0;
        for (int round = 0; round < rounds; ++round) {
            for (int save = 0; save < madeEachRound; ++save)
                net::save(net::Form("update_velmora_coins.php", {{"total_coins", ++made}}));
            for (int save = 0; save < takenEachRound; ++save)
                transport.answerAtOnce(accepted);
        }
        // The queue is noted before the last writes are waited for, and the ids are compared in
        // order, so a lost, extra or misplaced save shows up.
        const std::vector<net::Request> kept = dispatcher.keptRequests();
        dispatcher.finishWrites();
        QStringList onDisk;
        for (const QJsonValue& save :
             QJsonDocument::fromJson(storage::read(Folder::App, "kept_saves.json").value_or("")).array())
            onDisk << save["id"].toString();
        QStringList queued;
        for (const net::Request& request : kept)
            queued << QString::fromLatin1(request.saveId);
        EXPECT_EQ(onDisk, queued);
        EXPECT_EQ(QFileInfo::exists(keptFile()), !kept.empty());
    }
}

// The first save fails while its write may still be going on. The news has to wait for that write,
// because it also says whether the saves are on the disk, and it must not be repeated for the
// nineteen saves that follow.
TEST_F(KeptSaves, ASaveNotTakenInWhileItIsBeingWrittenOnAFullDiskIsToldOfOnceWithTheWritesOutcome) {
    SmallDisk disk(2);
    SKIP_WITHOUT(disk);
    // No reserve is kept, so the full disk takes nothing.
    ASSERT_TRUE(storage::useDataFolder(disk.path("data")));
    // `takeUpKept` is not called in this test; in the test below, the reserve is there once it has
    // been.
    disk.fill();
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    std::vector<net::KeptSaves> told;
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    for (int save = 0; save < 20; ++save) {
        net::save(net::Form("update_velmora_coins.php", {{"total_coins", save}}));
        if (save == 0)
            transport.answerAtOnce(unreachable);
    }
    dispatcher.finishWrites();
    ASSERT_EQ(told.size(), 1u) << "she hears once that they wait";
    EXPECT_EQ(told[0].news, net::KeptSaves::News::Waiting);
    EXPECT_FALSE(told[0].onDisk) << "and that the app must stay open, as the disk holds none of them";
    EXPECT_FALSE(QFileInfo::exists(keptFile()));
}

TEST_F(KeptSaves, OnASlowDiskTheAppGoesOnWhileASaveIsSyncedAndTheSaveIsThereAfterwards) {
    // A sync takes 1,500 ms here, five times as long as the 300 ms for which the event loop is
    // watched, so the write is sure to be unfinished during that time.
    SlowDisk disk(1'500);
    SKIP_WITHOUT(disk);
    ASSERT_TRUE(storage::useDataFolder(disk.path("data")));
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    net::save(net::Form("update_beltcomplete.php", {{"belt", "White"}}));
    EXPECT_FALSE(QFileInfo::exists(keptFile())) << "the app does not wait for the disk";

    // The event loop, and so the window's frames, go on while the disk syncs.
    int beats = 0;
    QTimer beat;
    // The timer stands for the frames of the window. If saving blocked this thread, the file would
    // already be there and the checks for its absence would fail.
    beat.callOnTimeout([&] { ++beats; });
    beat.start(16);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GT(beats, 0);
    EXPECT_FALSE(QFileInfo::exists(keptFile())) << "the save is still being written";

    // This does wait for the disk, as has to happen before the app ends. The one id in the file
    // then shows that the save arrived.
    dispatcher.finishWrites();
    EXPECT_EQ(storage::read(Folder::App, "kept_saves.json").value_or("").count("\"id\""), 1);
}

TEST_F(KeptSaves, OnAFullDiskTheReserveTakesThemAndSheHearsOnceThatTheDiskIsFull) {
    SmallDisk disk(3);
    SKIP_WITHOUT(disk);
    ASSERT_TRUE(storage::useDataFolder(disk.path("data")));
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    std::vector<net::KeptSaves> told;
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    dispatcher.takeUpKept();
    const QString reserve = storage::path(Folder::App, "reserve");
    // The reserve is a file that takes up room while the disk has some. Deleting it later frees
    // that room for the kept saves.
    ASSERT_TRUE(QFileInfo::exists(reserve)) << "room is kept while there is room";

    disk.fill();
    net::save(net::Form("update_velmora_coins.php", {{"total_coins", 100}}));
    transport.answer(unreachable);
    EXPECT_FALSE(QFileInfo::exists(reserve)) << "given up for the kept saves";
    // Nineteen more saves, from 200 to 2000 in steps of 100, make the twenty ids that are counted
    // in the file below.
    for (int coins = 200; coins <= 2000; coins += 100)
        net::save(net::Form("update_velmora_coins.php", {{"total_coins", coins}}));
    dispatcher.finishWrites();
    const std::vector<net::KeptSaves> disk_full = [&] {
        std::vector<net::KeptSaves> full;
        std::ranges::copy_if(told, std::back_inserter(full),
                             [](const net::KeptSaves& saves) { return saves.news == net::KeptSaves::News::DiskFull; });
        return full;
    }();
    EXPECT_EQ(disk_full.size(), 1u) << "she hears of the full disk once";
    ASSERT_EQ(told.size(), 1u) << "in place of the words of saves that wait";
    // The disk is full, yet the saves are kept, which is the difference from the test without a
    // reserve.
    EXPECT_TRUE(told.back().onDisk) << "every save is on the disk";
    EXPECT_EQ(storage::read(Folder::App, "kept_saves.json").value_or("").count("\"id\""), 20);

    // Space comes back, and the server takes them in: the room is kept again.
    disk.free();
    // While no request is open the answer comes back empty, and a minute is let pass for the next
    // try to be sent. The first save that is taken in ends this loop, and the rest then follow one
    // behind the other without a wait.
    while (transport.answer(accepted).isEmpty() && dispatcher.keptCount() > 0)
        run(60'000);
    while (dispatcher.keptCount() > 0)
        transport.answer(accepted);
    EXPECT_TRUE(QFileInfo::exists(reserve));
    EXPECT_EQ(told.back().news, net::KeptSaves::News::Saved);
}

TEST_F(KeptSaves, TheServersFullDiskIsGivenTheReserve) {
    HeldTransport transport;
    net::Dispatcher dispatcher(transport);
    dispatcher.takeUpKept();
    const QString reserve = storage::path(Folder::App, "reserve");
    ASSERT_TRUE(QFileInfo::exists(reserve));
    net::save(net::Form("update_velmora_coins.php", {{"total_coins", 100}}));
    transport.answer({false, {}, 500});
    EXPECT_TRUE(QFileInfo::exists(reserve)) << "other trouble of the server's is not a full disk";
    // Five seconds bring the second try, which the next answer is meant for.
    run(5'000);
    std::vector<net::KeptSaves> told;
    // The watcher is set after the first failure, so the news that a save waits is not in `told`.
    // The one entry expected below is that of the full disk.
    dispatcher.watchKept([&](const net::KeptSaves& saves) { told.push_back(saves); });
    transport.answer({false, {}, net::Reply::diskFullStatus});
    // The app gives up its own reserve when the server says that its disk is full, though none of
    // the app's writes has failed.
    EXPECT_FALSE(QFileInfo::exists(reserve));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].news, net::KeptSaves::News::DiskFull) << "she hears of it, although she heard that saves wait";
}

} // namespace
} // namespace velmora
