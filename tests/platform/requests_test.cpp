// Form requests arrive as they were made, and only a server we trust is answered.
#include "http/form.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"
#include "platform/storage/storage.h"
#include "platform/storage/xml_lists.h"
#include "platform_fixture.h"
#include "server/server_process.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QUrl>
#include <gmock/gmock.h>
#include <thread>

namespace velmora {
namespace {

// Each value holds characters that mean something to an encoding on the way: `&` and `=` divide
// pairs, `+` can stand for a blank, `%` starts an escape and `#` would end the query of an
// address. The last one ends in `-$^$-`, the separator that a test below passes to `fields` to
// split a reply. The names are plain, so that a failure points at a value.
const std::vector<std::pair<QString, QString>> awkwardValues = {
    {"ampersand", "a&b=c"},        {"plus", "1+1 = 2"},
    {"blanks", "  two  blanks  "}, {"devanagari", QString::fromUtf8("नमस्ते, मेरा नाम आशा है")},
    {"percent", "100% sure?#"},    {"separators", "-$-^-^-$^$-"},
};

// Turns a request of the app into what the server's parser gets, with no network between. The
// query stays percent-encoded, because decoding it is the receiver's work: decoded here, `a&b=c`
// would reach the parser as two pairs instead of one value.
server::Request asReceived(const net::Request& sent) {
    const QUrl url(sent.url);
    return {.origin = url.host(),
            .path = url.path(),
            .query = url.query(QUrl::FullyEncoded).toUtf8(),
            .contentType = sent.contentType,
            .body = sent.body};
}

using Requests = PlatformTest;

/// Whether Qt's TLS has been started in this process.
bool tlsIsLoaded() {
    // The memory map lists the libraries loaded into this process, and Qt loads its OpenSSL
    // backend as a plugin when TLS is first needed. Where the map cannot be opened the answer is
    // false, the same as for a backend not yet loaded.
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libqopensslbackend");
}

/// A picture of the server's, through `transport`, once the reply has come.
net::Reply fetchPicture(net::HttpsTransport& transport, const QString& address) {
    // Stays empty until the callback fills it. The callback holds it by reference, so this
    // function must not return before the reply has come.
    std::optional<net::Reply> reply;
    transport.send(net::get(address + "/velmora/ptimgs/paytable_01.jpg"),
                   [&](const net::Reply& answer) { reply = answer; });
    // Sleeps until there is an event instead of spinning. The loop has no time limit, so it relies
    // on a refused request being answered through the callback just as a served one is.
    while (!reply)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *reply;
}

// The app's `net::Form` writes and the server's `server::Form` reads, joined by `asReceived`, so a
// failure here is one of encoding and not of the connection.
TEST_F(Requests, EveryFormVariantArrivesWhole) {
    net::Pairs pairs;
    for (const auto& [name, value] : awkwardValues)
        pairs.emplace_back(name, value);

    // The same pairs in each place where the server may have to look for them: in the body, in
    // body and query together, again under the content type text/xml, and in the query alone.
    const std::vector<std::pair<const char*, net::Request>> variants = {
        {"body only", net::Form("echo.php", pairs)},
        {"body and query", net::Form("echo.php", pairs).alsoInQuery()},
        {"as text/xml", net::Form("echo.php", pairs).alsoInQuery().asXml()},
        {"query of a GET", net::get("echo.php", pairs)},
    };
    for (const auto& [variant, request] : variants) {
        const server::Form received(asReceived(request));
        for (const auto& [name, value] : awkwardValues)
            EXPECT_EQ(received.text(name), value) << variant << ": " << name.toStdString();
    }
    // Makes sure that the text/xml variant really differs from the one before it; with an ordinary
    // form type it would prove nothing more.
    EXPECT_EQ(net::Request(net::Form("echo.php", pairs).asXml()).contentType, "text/xml");
}

// Three transports ask one server for the same picture and differ only in what they trust: its
// certificate at its address, nothing at all, and its certificate at another address.
TEST_F(Requests, OnlyTheTrustedServerIsAnswered) {
    const server::ServerProcess server(data.path() + "/server");
    ASSERT_NE(server.port(), 0);
    const QString address = QString("https://127.0.0.1:%1").arg(server.port());
    const auto fetch = [&](net::HttpsTransport& transport) { return fetchPicture(transport, address); };

    net::HttpsTransport trusting;
    // The data folder starts empty, so this file is there only because the server process has
    // written it by the time its constructor is done.
    ASSERT_TRUE(trusting.trust(address, data.path() + "/server/cert.pem"));
    // Must come before the first fetch, since a loaded backend stays in the map. The server runs
    // as a process apart, so its own TLS does not show here.
    EXPECT_FALSE(tlsIsLoaded()) << "TLS waits for the first request";
    const net::Reply answered = fetch(trusting);
    EXPECT_TRUE(answered.ok);

    // No call to `trust`, so the server's certificate has nothing to vouch for it. The reply must
    // then fail and also carry no bytes of the picture.
    net::HttpsTransport stranger;
    const net::Reply refused = fetch(stranger);
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.bytes.isEmpty());

    net::HttpsTransport elsewhere;
    ASSERT_TRUE(elsewhere.trust("https://127.0.0.2:1", data.path() + "/server/cert.pem"));
    EXPECT_FALSE(fetch(elsewhere).ok) << "a certificate is trusted for its own server alone";
}

// `prepare` makes TLS ready while the test goes on. The parts below let a request overtake it,
// change the trust under it and destroy the transport during it; the last part asks for files of
// the package.
TEST_F(Requests, WhatIsMadeReadyAsideServesOnlyTheTrustInForceAndPackageFilesComeInTurn) {
    const server::ServerProcess server(data.path() + "/server");
    // Serves here for its certificate: a genuine one, but not the one that the first server shows.
    const server::ServerProcess other(data.path() + "/other");
    ASSERT_NE(server.port(), 0);
    const QString address = QString("https://127.0.0.1:%1").arg(server.port());
    const auto fetch = [&](net::HttpsTransport& transport) { return fetchPicture(transport, address); };
    // Lets real time pass, unlike the fixture's `run`, which moves the virtual clock. The work
    // begun by `prepare` takes real time, so the virtual clock would not bring it to its end.
    const auto runEvents = [](int ms) {
        QElapsedTimer passed;
        passed.start();
        while (passed.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    };

    net::HttpsTransport atOnce(net::HttpsTransport::KeyStore::Memory);
    ASSERT_TRUE(atOnce.trust(address, data.path() + "/server/cert.pem"));
    atOnce.prepare();
    EXPECT_TRUE(fetch(atOnce).ok) << "a request sent before TLS is ready";

    // TLS made for a trust that was replaced while it was made is let go: the server is not trusted by it.
    net::HttpsTransport changed(net::HttpsTransport::KeyStore::Memory);
    ASSERT_TRUE(changed.trust(address, data.path() + "/server/cert.pem"));
    changed.prepare();
    ASSERT_TRUE(changed.trust(address, data.path() + "/other/cert.pem"));
    // Gives the overtaken preparation time to finish. Without the wait the fetch could come before
    // its result, and would not show that the result is let go.
    runEvents(300);
    // The server still shows its first certificate while the trust in force names the other one,
    // so success here could only come from the trust that was replaced.
    EXPECT_FALSE(fetch(changed).ok);

    {
        // This transport is destroyed at the end of the block with both a preparation and a
        // request under way. Its callback fails the test if it is ever called.
        net::HttpsTransport ended(net::HttpsTransport::KeyStore::Memory);
        ASSERT_TRUE(ended.trust(address, data.path() + "/server/cert.pem"));
        ended.prepare();
        ended.send({"GET", "velmora_main.so"}, [](const net::Reply&) { ADD_FAILURE() << "answered once ended"; });
    }
    // A late answer would come through the event loop, so the loop has to run for a while after
    // the transport is gone.
    runEvents(100);

    // In the order they were asked, never within `send`, and nothing outside the package.
    using Answer = std::pair<std::string, bool>;
    std::vector<Answer> answered;
    // True until the last request has been sent, so a callback that runs inside any of the four
    // `send` calls sees it and fails.
    bool sending = true;
    // Files that exist alternate with ones that must fail, so a quick refusal that overtook a
    // slower read would change the order. The last path climbs out of the package. The callback
    // takes `file` by copy, since the loop variable is gone when the answer comes.
    for (const QString file : {"velmora_main.so", "missing.so", "soundclips/negative001.wav", "../CMakeCache.txt"})
        atOnce.send({"GET", file}, [&, file](const net::Reply& reply) {
            EXPECT_FALSE(sending) << "answered within send";
            answered.emplace_back(file.toStdString(), reply.ok && !reply.bytes.isEmpty());
        });
    sending = false;
    while (answered.size() < 4)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_THAT(answered,
                ::testing::ElementsAre(Answer("velmora_main.so", true), Answer("missing.so", false),
                                       Answer("soundclips/negative001.wav", true), Answer("../CMakeCache.txt", false)));
}

/// A server that only notes the device key that each request shows.
class KeyWatcher {
public:
    // The folder must already hold a certificate and its key, as a `ServerProcess` leaves them,
    // because the TLS server reads both when it is constructed.
    explicit KeyWatcher(const QString& folder)
        : server_((folder + "/cert.pem").toStdString().c_str(), (folder + "/key.pem").toStdString().c_str()) {
        // Runs on a thread of the HTTP server, hence the lock. A request without the header is
        // noted as an empty string, so the list has one entry for each POST, with or without a
        // key.
        server_.Post(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::scoped_lock lock(mutex_);
            shown_.push_back(request.get_header_value(server::deviceKeyHeader));
            response.set_content("success", "text/plain");
        });
        // The port is bound before the thread starts, so `address` is right as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
    }
    // Makes `listen_after_bind` return. Without it the thread, which is joined when it is
    // destroyed, would never end.
    ~KeyWatcher() { server_.stop(); }

    QString address() const { return QString("https://127.0.0.1:%1").arg(port_); }
    std::vector<std::string> shown() {
        const std::scoped_lock lock(mutex_);
        return shown_;
    }

private:
    httplib::SSLServer server_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> shown_;
    // Declared last so that it is destroyed, and thereby joined, first: its work uses the server,
    // the mutex and the list above.
    std::jthread thread_;
};

// Follows one key from the sign-in that brings it, through the file that keeps it, to a later
// transport that shows it, and then checks who does not get it.
TEST_F(Requests, TheDeviceKeyIsKeptPrivateAndShownOnlyToTheServerThatGaveIt) {
    ASSERT_TRUE(storage::useDataFolder(data.path()));
    const server::ServerProcess own(data.path() + "/server");
    const QString address = QString("https://127.0.0.1:%1").arg(own.port());
    const auto post = [](net::HttpsTransport& transport, const QString& url, const QByteArray& form) {
        std::optional<net::Reply> reply;
        transport.send({"POST", url, "application/x-www-form-urlencoded", form},
                       [&](const net::Reply& answer) { reply = answer; });
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return reply->text();
    };
    const QString coins = address + "/velmora/update_velmora_coins.php";
    {
        // Lives only in this block, so that the transports made after it cannot have the key from
        // memory of this one.
        net::HttpsTransport app;
        ASSERT_TRUE(app.trust(address, data.path() + "/server/cert.pem"));
        // Answers two questions: whether the reply has come, which the loop waits for, and whether
        // the key file was there at that moment, which is the value inside.
        std::optional<bool> keptByThen;
        app.send(
            {"POST", address + "/velmora/userlogin_multiple.php", "application/x-www-form-urlencoded",
             "paytmphone=9000000001&device_id=home"},
            [&](const net::Reply&) { keptByThen = QFileInfo::exists(storage::path(Folder::App, "device_key.txt")); });
        while (!keptByThen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_TRUE(*keptByThen) << "the reply that brings a key is handled once the key is on the disk";
    }
    const QFileInfo kept(storage::path(Folder::App, "device_key.txt"));
    ASSERT_TRUE(kept.exists());
    // The mask keeps only the bits of the group and of others. A mode of 0600 leaves nothing; 0640
    // would leave `ReadGroup` and fail.
    EXPECT_FALSE(kept.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));

    net::HttpsTransport started;
    ASSERT_TRUE(started.trust(address, data.path() + "/server/cert.pem"));
    EXPECT_EQ(post(started, coins, "stud_id=1&total_coins=5"), "success") << "the key of the last run is shown";
    // Trusts the same server, but with its keys in memory it does not take up the one on the disk.
    // The key is thus all that sets it apart from `started`, whose save went through.
    net::HttpsTransport stranger(net::HttpsTransport::KeyStore::Memory);
    ASSERT_TRUE(stranger.trust(address, data.path() + "/server/cert.pem"));
    EXPECT_EQ(post(stranger, coins, "stud_id=1&total_coins=5"), "") << "refused without it";

    // Another server, even one that the app is told to trust instead, never sees it, and is not disturbed.
    { const server::ServerProcess certified(data.path() + "/other"); }
    // The process in the block above has ended, but its certificate and key remain in the folder
    // for this server to use.
    KeyWatcher other(data.path() + "/other");
    net::HttpsTransport elsewhere;
    ASSERT_TRUE(elsewhere.trust(other.address(), data.path() + "/other/cert.pem"));
    EXPECT_EQ(post(elsewhere, other.address() + "/velmora/checkversion.php", "stud_id=1"), "success");
    // Exactly one request came, and it showed no key, although the data folder holds one for the
    // first server.
    EXPECT_THAT(other.shown(), testing::ElementsAre(""));
    EXPECT_EQ(post(started, coins, "stud_id=1&total_coins=6"), "success") << "the key for its own server stays";
}

// Begins with a key file that holds a single key, then signs in with a second server and checks
// that neither key pushes out the other.
TEST_F(Requests, EachServerKeepsItsOwnKeyAndAKeptSingleKeyIsRead) {
    ASSERT_TRUE(storage::useDataFolder(data.path()));
    const server::ServerProcess own(data.path() + "/own");
    const server::ServerProcess other(data.path() + "/other");
    const auto addressOf = [](const server::ServerProcess& server) {
        return QString("https://127.0.0.1:%1").arg(server.port());
    };
    // The key file names a server by the SHA-256 of its certificate file, written as 64 hex
    // digits.
    const auto digestOf = [&](const QString& server) {
        const QByteArray certificate = storage::readFile(data.path() + '/' + server + "/cert.pem").value();
        return QCryptographicHash::hash(certificate, QCryptographicHash::Sha256).toHex();
    };
    // Each call makes a new transport, so the key it shows has to come from the disk. It returns
    // true only when the server took the save.
    const auto coinsSaved = [&](const QString& server, const server::ServerProcess& process) {
        net::HttpsTransport app;
        EXPECT_TRUE(app.trust(addressOf(process), data.path() + '/' + server + "/cert.pem"));
        std::optional<net::Reply> reply;
        app.send({"POST", addressOf(process) + "/velmora/update_velmora_coins.php", "application/x-www-form-urlencoded",
                  "stud_id=1&total_coins=5"},
                 [&](const net::Reply& answer) { reply = answer; });
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return reply->text() == "success";
    };
    // Fetched with the server's own client, past the app's transport, so the file written next is
    // the only way for the app to learn this key. That file holds the digest on one line and the
    // key on the next.
    std::string ownKey;
    server::postForm(*own.client(), "userlogin_multiple.php", "paytmphone=9000000001&device_id=home", &ownKey);
    // As a single key was kept before there were more.
    ASSERT_TRUE(
        storage::write(Folder::App, "device_key.txt", digestOf("own") + '\n' + QByteArray::fromStdString(ownKey)));
    EXPECT_TRUE(coinsSaved("own", own));

    {
        // This sign-in brings a second key while the file is still in the single-key form, and the
        // block ends before the file is read again.
        net::HttpsTransport elsewhere;
        ASSERT_TRUE(elsewhere.trust(addressOf(other), data.path() + "/other/cert.pem"));
        std::optional<net::Reply> reply;
        elsewhere.send({"POST", addressOf(other) + "/velmora/userlogin_multiple.php",
                        "application/x-www-form-urlencoded", "paytmphone=9000000002&device_id=home"},
                       [&](const net::Reply& answer) { reply = answer; });
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_TRUE(coinsSaved("other", other)) << "the other server's key is kept";
    // Checked last, because it was the other server's sign-in that could have written over this
    // key.
    EXPECT_TRUE(coinsSaved("own", own)) << "and the own server's stays";
}

// The replies cross: `slow.php` is asked first and brings a key of `a`s after 800 ms, while
// `again.php` is asked second and brings one of `b`s at once. The request after both must show the
// `b`s, though the `a`s came last.
TEST_F(Requests, AKeyInALateReplyGivesWayToOneThatTheServerGaveSinceAndTheAppKeepsTheNewer) {
    ASSERT_TRUE(storage::useDataFolder(data.path()));
    { const server::ServerProcess certified(data.path() + "/server"); }
    // As a sign-in whose reply is slow, and a Retry after it, for which the server made a new key.
    httplib::SSLServer keys((data.path() + "/server/cert.pem").toStdString().c_str(),
                            (data.path() + "/server/key.pem").toStdString().c_str());
    std::mutex mutex;
    std::vector<std::string> shown;
    keys.Post(".*", [&](const httplib::Request& request, httplib::Response& response) {
        {
            // The lock is let go before the sleep below. Held through those 800 ms, it would stop
            // both `arrived` and the handling of `again.php`, and the replies could not cross.
            const std::scoped_lock lock(mutex);
            shown.push_back(request.get_header_value(server::deviceKeyHeader));
        }
        if (request.path == "/velmora/slow.php") {
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            response.set_header(server::deviceKeyHeader, std::string(64, 'a'));
        } else if (request.path == "/velmora/again.php") {
            response.set_header(server::deviceKeyHeader, std::string(64, 'b'));
        }
        response.set_content("success", "text/plain");
    });
    const int port = keys.bind_to_any_port("127.0.0.1");
    std::jthread listening([&keys] { keys.listen_after_bind(); });
    const QString address = QString("https://127.0.0.1:%1").arg(port);

    net::HttpsTransport app;
    ASSERT_TRUE(app.trust(address, data.path() + "/server/cert.pem"));
    int answered = 0;
    const auto post = [&](const QString& file) {
        app.send({"POST", address + "/velmora/" + file, "application/x-www-form-urlencoded", "paytmphone=9000000001"},
                 [&](const net::Reply&) { ++answered; });
    };
    post("slow.php");
    // The slow one is on the server before the other is sent.
    const auto arrived = [&] {
        const std::scoped_lock lock(mutex);
        return shown.size();
    };
    // Polls, since a request reaching the server's thread need not raise an event in this one.
    while (arrived() == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    post("again.php");
    // Both replies have to be in before the next request, so that the late key has had its chance
    // to replace the newer one.
    while (answered < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    post("after.php");
    while (answered < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    keys.stop();
    // The first two show nothing, because no reply had brought a key when they were sent.
    EXPECT_THAT(shown, testing::ElementsAre("", "", std::string(64, 'b')));
}

// The plain list comes first to show that this shape is readable, so the empty results further
// down are due to the entities or the cut and not to the form of the list.
TEST_F(Requests, AListFileWithEntitiesGivesNoLists) {
    const QByteArray plain = "<list><names><v>Asha</v><v>Ravi</v></names><total>2</total></list>";
    const QHash<QString, Fields> lists = readXmlLists(plain);
    ASSERT_TRUE(lists.contains("names"));
    EXPECT_EQ(lists["names"].size(), 2);
    EXPECT_EQ(lists["total"][0], "2");

    // The first document would draw a local file into a list. In the second, `b` stands for eight
    // times the ten letters of `a`, 80 in all, and each further level of nesting would multiply
    // that again.
    const QByteArray external =
        "<?xml version=\"1.0\"?><!DOCTYPE list [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>"
        "<list><names><v>&secret;</v></names></list>";
    const QByteArray expanding = "<?xml version=\"1.0\"?><!DOCTYPE list [<!ENTITY a \"aaaaaaaaaa\">"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]><list><names><v>&b;</v></names></list>";
    EXPECT_TRUE(readXmlLists(external).isEmpty());
    EXPECT_TRUE(readXmlLists(expanding).isEmpty());
    // The text ends inside an open list, and what was read up to there is not handed out as a
    // shorter one.
    EXPECT_TRUE(readXmlLists("<list><names><v>cut short").isEmpty());
}

TEST_F(Requests, AKeptSaveTellsTheServerWhenItWasMade) {
    ASSERT_TRUE(storage::useDataFolder(data.path()));
    const server::ServerProcess own(data.path() + "/server");
    const QString address = QString("https://127.0.0.1:%1/velmora/").arg(own.port());
    net::HttpsTransport app;
    ASSERT_TRUE(app.trust(address, data.path() + "/server/cert.pem"));
    int saves = 0;
    // A `madeAt` of 0 sends an ordinary request without an id. Any other time marks a kept save,
    // which also gets an id of 32 hex digits from the counter: the third save has 31 zeros and a
    // `3`, so no two saves in this test share one.
    const auto post = [&](const QString& endpoint, const QByteArray& form, qint64 madeAt) {
        std::optional<net::Reply> reply;
        const QByteArray id = madeAt ? QByteArray::number(++saves, 16).rightJustified(32, '0') : QByteArray();
        app.send({"POST", address + endpoint, "application/x-www-form-urlencoded", form, id, madeAt},
                 [&](const net::Reply& answer) { reply = answer; });
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return *reply;
    };
    // The third field of the sign-in reply is the student's id, which the requests below send as
    // `stud_id`.
    const QString student =
        post("userlogin_multiple.php", "paytmphone=9000000001&device_id=home", 0).fields("-$^$-")[2];
    // She won the White belt yesterday; the saves arrive today.
    const qint64 yesterday = QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch();
    const QByteArray topic = "stud_id=" + student.toLatin1() + "&topic_id=642&content_id=642";
    for (int level = 1; level <= 3; ++level)
        post("update_streaks.php", topic + "&clevel=" + QByteArray::number(level), yesterday);
    EXPECT_TRUE(post("update_beltcomplete.php", topic + "&belt=White", yesterday).fields().success());
    // This question carries no time of its own, so it is asked as of today; only the saves before
    // it are dated yesterday.
    EXPECT_EQ(post("getuserchapterlevels.php", topic + "&topic_ids=642", 0).fields()[3], "no")
        << "the topic rested yesterday";
}

} // namespace
} // namespace velmora
