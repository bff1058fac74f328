// Sign-in and the score record over HTTPS, from one client, on a server whose accounts have all played the same
// topic: server_bench [--accounts N], 100,000 when none is given. It first times a clean start of the server on the
// database it made.
#include "server/server_process.h"
#include "storage/database.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>

namespace velmora::server {
namespace {

constexpr qint64 firstNumber = 9'000'000'000;
constexpr int requests = 2000;
/// The one device of the bench, which every phone has admitted.
constexpr auto deviceKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

/// Scores of 1 to 251 in 28 states of 10 cities each, so that every area holds ties.
void populate(const QString& data, qint64 accounts) {
    Database database(data + "/velmora.db");
    auto transaction = database.begin();
    database.run("WITH RECURSIVE ids (id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < ?)"
                 " INSERT INTO phones (id, number) SELECT id, ? + id FROM ids",
                 {accounts, firstNumber});
    database.run("INSERT INTO devices SELECT id, 'home', 1 FROM phones");
    database.run("INSERT INTO device_keys (id, digest, device, issued) VALUES (1, ?, 'home', 0)",
                 {QString(QCryptographicHash::hash(deviceKey, QCryptographicHash::Sha256).toHex())});
    database.run("INSERT INTO key_phones SELECT 1, id FROM phones");
    database.run(
        "INSERT INTO students (id, phone, role, name, picked_class, state, city)"
        " SELECT id, id, 'Student', 'Student ' || id, '2', 'State ' || (id % 28), 'City ' || (id % 280) FROM phones");
    database.run("INSERT INTO progress (student, topic, levels) SELECT id, 642, 3 + id % 25 FROM students");
    database.run("INSERT INTO belts (student, topic, belt, class, earned) SELECT id, 642, 0, '2', 0 FROM students");
    database.run("INSERT INTO scores SELECT 'topic/642/0', id, 1 + id % 251, state, city FROM students");
    transaction.commit();
}

/// Times requests for random accounts, and prints the median and the 99th percentile; false on a refusal.
bool measure(const ServerProcess& server, const char* what, const std::string& endpoint, const QString& form,
             qint64 firstValue, qint64 accounts) {
    const auto client = server.client(deviceKey);
    postForm(*client, "about", {});
    QRandomGenerator random(1);
    std::vector<double> milliseconds;
    for (int made = 0; made < requests; ++made) {
        QElapsedTimer timer;
        timer.start();
        const QString reply = postForm(*client, endpoint, form.arg(firstValue + 1 + random.bounded(accounts)));
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!reply.startsWith("success")) {
            std::fprintf(stderr, "The server refused %s: %s\n", endpoint.c_str(), qPrintable(reply.left(200)));
            return false;
        }
    }
    std::ranges::sort(milliseconds);
    std::printf("%s: median %.2f ms, p99 %.2f ms\n", what, milliseconds[milliseconds.size() / 2],
                milliseconds[milliseconds.size() * 99 / 100]);
    std::fflush(stdout);
    return true;
}

} // namespace
} // namespace velmora::server

int main(int argc, char** argv) {
    using namespace velmora::server;
    qint64 accounts = 100'000;
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--accounts") == 0 && at + 1 < argc && std::stoll(argv[at + 1]) > 0) {
            accounts = std::stoll(argv[++at]);
        } else {
            std::fprintf(stderr, "usage: server_bench [--accounts N]\n");
            return 2;
        }
    }
    const QTemporaryDir data;
    QElapsedTimer filling;
    filling.start();
    populate(data.path(), accounts);
    std::printf("%lld accounts, filled in %.1f s\n", static_cast<long long>(accounts),
                static_cast<double>(filling.elapsed()) / 1e3);
    // A clean start on the database just made and closed: from the program's start until it listens.
    QElapsedTimer starting;
    starting.start();
    const ServerProcess server(data.path());
    if (server.port() == 0) {
        std::fprintf(stderr, "The server did not start.\n");
        return 1;
    }
    std::printf("server start: %lld ms\n", static_cast<long long>(starting.elapsed()));
    std::fflush(stdout);
    const bool signedIn =
        measure(server, "sign-in", "userlogin_multiple.php", "paytmphone=%1&device_id=home", firstNumber, accounts);
    const bool recorded =
        measure(server, "score record", "getscores_mobile.php", "stud_id=%1&curtopicid=642", 0, accounts);
    return signedIn && recorded ? 0 : 1;
}
