// Sign-in and the score record over HTTPS, on a server with 100,000 accounts that have all played the same topic.
#include "server/server_process.h"
#include "storage/database.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace velmora::server {
namespace {

constexpr int accounts = 100'000;
constexpr qint64 firstNumber = 9'000'000'000;
constexpr int requests = 2000;

QString populate(const QString& data) {
    Database database(data + "/velmora.db");
    auto transaction = database.begin();
    database.run("WITH RECURSIVE ids (id) AS (SELECT 1 UNION ALL SELECT id + 1 FROM ids WHERE id < ?)"
                 " INSERT INTO phones (id, number) SELECT id, ? + id FROM ids",
                 {accounts, firstNumber});
    database.run("INSERT INTO devices SELECT id, 'home' FROM phones");
    database.run(
        "INSERT INTO students (id, phone, role, name, picked_class, state, city)"
        " SELECT id, id, 'Student', 'Student ' || id, '2', 'State ' || (id % 28), 'City ' || (id % 280) FROM phones");
    database.run("INSERT INTO progress (student, topic, levels) SELECT id, 642, 3 + id % 25 FROM students");
    database.run("INSERT INTO belts (student, topic, belt, class, earned) SELECT id, 642, 0, '2', 0 FROM students");
    database.run("INSERT INTO scores SELECT 'topic/642/0', id, 1 + id % 251, state, city FROM students");
    transaction.commit();
    return data;
}

void measure(benchmark::State& state, const char* endpoint, const QString& form, qint64 firstValue) {
    static const QTemporaryDir data;
    static const ServerProcess server(populate(data.path()));
    const auto client = server.client();
    postForm(*client, "about", {});

    QRandomGenerator random(1);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const QString reply = postForm(*client, endpoint, form.arg(firstValue + 1 + random.bounded(accounts)));
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (!reply.startsWith("success"))
            return state.SkipWithError("The server refused a request.");
    }
    std::ranges::sort(milliseconds);
    state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

BENCHMARK_CAPTURE(measure, sign_in, "userlogin_multiple.php", "paytmphone=%1&device_id=home", firstNumber)
    ->Iterations(requests)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, score_record, "getscores_mobile.php", "stud_id=%1&curtopicid=642", 0)
    ->Iterations(requests)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora::server

BENCHMARK_MAIN();
