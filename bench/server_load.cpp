// One app's requests, timed while slow clients and many idle keep-alive connections press on the same server.
// Everything runs on the loopback address, for a bounded number of requests and a bounded time, and ends by itself.
//
//     build/bin/server_load [SERVER_PROGRAM]
#include "server/server_process.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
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
constexpr int measuredRequests = 300;
constexpr auto patience = 10s;
constexpr auto longestRun = 120s;

/// A TLS connection to the server on the loopback address; none when it cannot be made.
struct Connection {
    int socket = -1;
    SSL* tls = nullptr;

    Connection(SSL_CTX* context, int port) {
        socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        timeval wait{.tv_sec = 10, .tv_usec = 0};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        tls = SSL_new(context);
        SSL_set_fd(tls, socket);
        if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || SSL_connect(tls) != 1)
            close();
    }
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return tls != nullptr; }
    /// Whether the server has closed it: it has sent something while nothing was asked.
    bool isClosedByServer() const {
        pollfd watched{socket, POLLIN, 0};
        return poll(&watched, 1, 0) > 0;
    }
    bool send(const std::string& bytes) { return isOpen() && SSL_write(tls, bytes.data(), int(bytes.size())) > 0; }
    /// Reads an answer whose body ends with these words.
    bool answered(const std::string& ending) {
        std::string answer;
        std::array<char, 4096> chunk{};
        while (answer.find(ending) == std::string::npos) {
            const int got = SSL_read(tls, chunk.data(), int(chunk.size()));
            if (got <= 0)
                return false;
            answer.append(chunk.data(), static_cast<std::size_t>(got));
        }
        return answer.starts_with("HTTP/1.1 200");
    }
    void close() {
        if (tls)
            SSL_free(tls);
        if (socket >= 0)
            ::close(socket);
        tls = nullptr;
        socket = -1;
    }
};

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

double at(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[std::min(values.size() - 1, static_cast<std::size_t>(values.size() * share))];
}

int run(const QString& program) {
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
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    std::vector<std::jthread> load;
    for (int client = 0; client < slowClients; ++client)
        load.emplace_back([&] { crawl(context, server.port(), stopping, cutOff); });
    for (int thread = 0; thread < keptAliveThreads; ++thread)
        load.emplace_back([&] {
            keepAlive(context, server.port(), keptAliveConnections / keptAliveThreads, stopping, answered, reopened,
                      unanswered);
        });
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
              << " opened again after the server closed them while idle), unanswered: " << unanswered << '\n';
    return 0;
}

} // namespace
} // namespace velmora::server

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    return velmora::server::run(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
}
