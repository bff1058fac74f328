// One app's requests, timed while slow clients, readers that take nothing, many idle keep-alive connections and a
// flood of silent ones press on the same server. Everything runs on the loopback address, for a bounded number of
// requests and a bounded time, and ends by itself.
//
//     build/bin/server_load [SERVER_PROGRAM]
#include "server/server_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>

#include <array>
#include <atomic>
#include <chrono>
#include <iostream>
#include <thread>

namespace velmora::server {
namespace {

using namespace std::chrono_literals;

constexpr int slowClients = 48;
constexpr int keptAliveConnections = 500;
constexpr int keptAliveThreads = 10;
constexpr auto keptAliveTurn = 1000ms;
constexpr int slowReaders = 8;
constexpr int asksOfEachReader = 4;
constexpr auto slowReadersTurn = 500ms;
/// More than the server may hold, which is 10,000 connections at most.
constexpr int silentConnections = 10'100;
constexpr auto silentTurn = 100ms;
constexpr int measuredRequests = 300;
constexpr auto patience = 10s;
constexpr auto longestRun = 120s;

using Connection = WireConnection;

/// Sends a request's head a byte a second, and starts again whenever the server lets it go.
void crawl(SSL_CTX* context, int port, const std::atomic<bool>& stopping, std::atomic<int>& cutOff) {
    const std::string head = "POST /velmora/userlogin_multiple.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: text/xml\r\nContent-Length: 40\r\n\r\n";
    while (!stopping) {
        Connection connection(context, port);
        if (connection.isOpen()) {
            for (const char letter : head) {
                if (stopping || !connection.send(std::string(1, letter)))
                    break;
                for (int tenth = 0; tenth < 10 && !stopping; ++tenth)
                    std::this_thread::sleep_for(100ms);
            }
            cutOff += stopping ? 0 : 1;
        }
        std::this_thread::sleep_for(100ms);
    }
}

/// Opens its share of the connections, asks once on each, and leaves them idle. When the server closes one, it is
/// opened again within a second, so that the connections stay as many as the server lets them be.
void keepAlive(SSL_CTX* context, int port, int count, const std::atomic<bool>& stopping, std::atomic<int>& answered,
               std::atomic<int>& reopened, std::atomic<int>& unanswered) {
    const auto open = [&](std::unique_ptr<Connection>& connection) {
        connection = std::make_unique<Connection>(context, port);
        const bool ok = connection->send("GET /velmora/about HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n") &&
                        connection->answered("</html>\n");
        ++(ok ? answered : unanswered);
    };
    std::vector<std::unique_ptr<Connection>> connections(static_cast<std::size_t>(count));
    for (auto& connection : connections)
        if (!stopping)
            open(connection);
    while (!stopping) {
        const auto turn = std::chrono::steady_clock::now();
        for (auto& connection : connections) {
            if (stopping || !connection || !connection->isClosedByServer())
                continue;
            ++reopened;
            open(connection);
        }
        std::this_thread::sleep_until(turn + keptAliveTurn);
    }
}

/// Keeps its connections asking for a large file again and again and never reading the answers, with room for little
/// at a time; when the server lets one go, it is opened again.
void readNothing(SSL_CTX* context, int port, const std::atomic<bool>& stopping, std::atomic<int>& letGo) {
    std::string asks;
    for (int ask = 0; ask < asksOfEachReader; ++ask)
        asks += "GET /velmora/videos/basis.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    std::vector<std::unique_ptr<Connection>> readers(slowReaders);
    while (!stopping) {
        for (auto& reader : readers) {
            // What it was sent waits unread, so only the end of the connection tells that it was let go.
            pollfd watched{reader ? reader->socket() : -1, POLLRDHUP, 0};
            if (reader && reader->isOpen() && (poll(&watched, 1, 0) == 0 || watched.revents == 0))
                continue;
            letGo += reader ? 1 : 0;
            reader = std::make_unique<Connection>(context, port, 4096);
            reader->send(asks);
        }
        std::this_thread::sleep_for(slowReadersTurn);
    }
}

int silentConnection(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

/// Holds this many connections that send nothing, and opens one again as soon as the server closes one.
void keepSilent(int port, int count, const std::atomic<bool>& stopping, std::atomic<int>& closed) {
    std::vector<pollfd> silent;
    for (int connection = 0; connection < count && !stopping; ++connection)
        silent.push_back({silentConnection(port), POLLIN, 0});
    while (!stopping) {
        poll(silent.data(), silent.size(), 0);
        for (pollfd& connection : silent) {
            if (connection.revents == 0)
                continue;
            ::close(connection.fd);
            connection = {silentConnection(port), POLLIN, 0};
            ++closed;
        }
        std::this_thread::sleep_for(silentTurn);
    }
    for (const pollfd& connection : silent)
        ::close(connection.fd);
}

double at(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * share))];
}

int run(const QString& program) {
    // The flood needs as many open files as the system lets this process have.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    const int silentCount = static_cast<int>(std::min<rlim_t>(silentConnections, files.rlim_cur - 1000));
    const QTemporaryDir data;
    const ServerProcess server(data.path(), {}, program);
    if (server.port() == 0) {
        std::cerr << "server_load: the server did not start\n";
        return 1;
    }
    std::string key;
    const QString record =
        postForm(*server.client(), "userlogin_multiple.php", "paytmphone=9000000001&device_id=home", &key);
    const QString student = record.split("-$^$-").value(2);

    std::atomic<bool> stopping = false;
    std::atomic<int> cutOff = 0;
    std::atomic<int> answered = 0;
    std::atomic<int> reopened = 0;
    std::atomic<int> unanswered = 0;
    std::atomic<int> readersLetGo = 0;
    std::atomic<int> silentClosed = 0;
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    std::vector<std::jthread> load;
    for (int client = 0; client < slowClients; ++client)
        load.emplace_back([&] { crawl(context, server.port(), stopping, cutOff); });
    for (int thread = 0; thread < keptAliveThreads; ++thread)
        load.emplace_back([&] {
            keepAlive(context, server.port(), keptAliveConnections / keptAliveThreads, stopping, answered, reopened,
                      unanswered);
        });
    load.emplace_back([&] { readNothing(context, server.port(), stopping, readersLetGo); });
    load.emplace_back([&] { keepSilent(server.port(), silentCount, stopping, silentClosed); });
    // Every kept-alive connection has been opened, and every slow client let go once, before the app asks.
    std::this_thread::sleep_for(12s);
    const auto app = server.client(key);
    app->set_read_timeout(patience);
    app->set_connection_timeout(patience);

    std::vector<double> milliseconds;
    int failed = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int request = 0; request < measuredRequests && std::chrono::steady_clock::now() - started < longestRun;
         ++request) {
        QElapsedTimer timer;
        timer.start();
        const QString reply = request % 2 == 0
                                  ? postForm(*app, "userlogin_multiple.php", "paytmphone=9000000001&device_id=home")
                                  : postForm(*app, "getscores_mobile.php", "stud_id=" + student + "&curtopicid=642");
        milliseconds.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        failed += reply.startsWith("success") ? 0 : 1;
    }
    stopping = true;
    load.clear();
    SSL_CTX_free(context);

    std::cout << "app requests: " << milliseconds.size() << ", unanswered or refused: " << failed << '\n'
              << "  median " << at(milliseconds, 0.5) << " ms, 99th percentile " << at(milliseconds, 0.99)
              << " ms, slowest " << at(milliseconds, 1) << " ms\n"
              << "slow clients let go by the server: " << cutOff << '\n'
              << "kept-alive connections: " << answered + unanswered << " asked once each (" << reopened
              << " opened again after the server closed them while idle), unanswered: " << unanswered << '\n'
              << "readers that take nothing: " << slowReaders << ", each asking " << asksOfEachReader
              << " times for a large file; let go by the server and opened again: " << readersLetGo << '\n'
              << "silent connections: " << silentCount << " (" << silentClosed
              << " closed by the server and opened again)\n";
    return 0;
}

} // namespace
} // namespace velmora::server

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return velmora::server::run(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}
