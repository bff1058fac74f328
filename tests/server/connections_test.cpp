#include "server/server_process.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace velmora::server {
namespace {

using namespace std::chrono_literals;

constexpr auto videoAsked = "GET /velmora/videos/basis.mp4 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

struct ClientContext {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    ~ClientContext() { SSL_CTX_free(context); }
};

/// The most memory that the process has held at once, in kilobytes.
long peakMemory(QProcess& process) {
    QFile status(QString("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

/// Asks for the about page on a new connection of its own, and says whether the answer came within ten seconds.
bool aboutAnswered(const ServerProcess& server) {
    const auto client = server.client();
    client->set_connection_timeout(10s);
    client->set_read_timeout(10s);
    const auto result = client->Get("/velmora/about");
    return result && result->status == 200;
}

int plainConnection(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return socket;
}

TEST(Connections, ReadersThatTakeNothingHoldNoWorkerAndGetEveryAnswerWhenTheyRead) {
    const QTemporaryDir data;
    ServerProcess server(data.path());
    ASSERT_NE(server.port(), 0);
    ASSERT_TRUE(aboutAnswered(server));
    const long memoryBefore = peakMemory(server.process());

    // More readers than workers, each asking again and again for a large file on a connection that takes little.
    const ClientContext tls;
    std::string asks;
    for (int ask = 0; ask < 16; ++ask)
        asks += videoAsked;
    std::vector<std::unique_ptr<WireConnection>> readers;
    for (int reader = 0; reader < 8; ++reader) {
        readers.push_back(std::make_unique<WireConnection>(tls.context, server.port(), 4096));
        ASSERT_TRUE(readers.back()->send(asks));
    }
    std::this_thread::sleep_for(500ms);

    std::atomic<int> answered = 0;
    {
        std::vector<std::jthread> others;
        for (int other = 0; other < 15; ++other)
            others.emplace_back([&] { answered += aboutAnswered(server) ? 1 : 0; });
    }
    EXPECT_EQ(answered, 15);
    // One answer waits for each reader, not all that it asked for.
    EXPECT_LT(peakMemory(server.process()) - memoryBefore, 40 * 1024);

    QFile served(BUILD_FOLDER "/served/videos/basis.mp4");
    ASSERT_TRUE(served.open(QIODevice::ReadOnly));
    const std::string file = served.readAll().toStdString();
    ASSERT_GT(file.size(), 500'000);
    for (int ask = 0; ask < 16; ++ask) {
        const auto answer = readers.front()->answer();
        ASSERT_TRUE(answer) << "answer " << ask;
        EXPECT_EQ(answer->first, "HTTP/1.1 200 OK");
        EXPECT_TRUE(answer->second == file) << "answer " << ask << " is whole and in order";
    }
    // Those that go away unread leave the server as it was.
    readers.clear();
    EXPECT_TRUE(aboutAnswered(server));
}

TEST(Connections, SilentConnectionsMakeRoomForNewRequestsOldestFirst) {
    const QTemporaryDir data;
    // Room for 96 connections.
    const ServerProcess server(data.path(), {}, {}, [] {
        const rlimit few{160, 160};
        setrlimit(RLIMIT_NOFILE, &few);
    });
    ASSERT_NE(server.port(), 0);
    const ClientContext tls;
    WireConnection underWay(tls.context, server.port());
    ASSERT_TRUE(underWay.send("GET /velmora/about HTTP/1.1\r\n"));

    std::vector<int> silent;
    int answered = 0;
    for (int round = 0; round < 10; ++round) {
        for (int more = 0; more < (round == 0 ? 150 : 40); ++more)
            silent.push_back(plainConnection(server.port()));
        std::this_thread::sleep_for(100ms);
        answered += aboutAnswered(server) ? 1 : 0;
    }
    EXPECT_EQ(answered, 10);
    EXPECT_TRUE(underWay.send("Host: 127.0.0.1\r\n\r\n"));
    EXPECT_TRUE(underWay.answered("</html>\n")) << "a request that has begun is no silent connection";

    // The first to fall silent went first; the latest are still held.
    const auto isClosed = [](int socket) {
        char byte = 0;
        return recv(socket, &byte, 1, MSG_DONTWAIT) == 0;
    };
    EXPECT_TRUE(isClosed(silent.front()));
    EXPECT_FALSE(isClosed(silent.back()));
    for (const int socket : silent)
        ::close(socket);
}

} // namespace
} // namespace velmora::server
