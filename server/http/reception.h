#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Stream;
}

namespace velmora::server {

/// How long a client may take, and how much it may send.
struct Patience {
    /// From the connection, or from the first byte of a request, to the end of its head. A slow client costs only
    /// its connection, so this may allow for an app whose one thread is busy on a loaded machine.
    std::chrono::milliseconds head{10'000};
    /// From the first byte of a request to the end of its body.
    std::chrono::milliseconds request{30'000};
    /// Between two requests on one connection.
    std::chrono::milliseconds idle{3000};
    /// From a whole request to the end of its answer going out.
    std::chrono::milliseconds answer{30'000};
    std::size_t largestHead = 64 * 1024;
    std::size_t largestBody = 2 * 1024 * 1024;
};

/// Waits for whole requests on all connections at once, with one thread, and hands each whole request to one of a
/// few workers, whose answer that thread then sends as the client takes it. So a slow or idle client holds a
/// connection until its deadline, and never a worker. When the connections are as many as the process may open, the
/// silent ones make room for new ones, the longest silent first.
class Reception {
public:
    /// Answers one request, read from the stream, and says whether the connection may stay open.
    using Serve = std::function<bool(httplib::Stream& stream)>;

    Reception(SSL_CTX* tls, Patience patience, std::size_t workers, Serve serve);
    ~Reception();

    /// Takes over an accepted connection.
    void welcome(int socket);
    /// Lets the answers under way finish, and ends the threads. May be called from any thread, more than once.
    void stop();

    struct Connection;

private:
    void watch();
    void work();
    /// Closes silent connections, if need be, so that this many more fit; gives how many do.
    std::size_t makeRoom(std::size_t coming);
    /// Watches for these epoll events alone; none takes the connection off the poller.
    void watchFor(Connection& connection, std::uint32_t events);
    /// Sends what it can of the connection's answer: 0 once it has all gone, the epoll events that it waits for, or
    /// -1 when the connection is broken. Touches no poller, so a worker may call it.
    static int sendWaiting(Connection& connection);
    /// Sends on the answer, and once it has gone, goes on to the next request.
    void sendFrom(Connection& connection);
    void readFrom(Connection& connection);
    void lookForRequest(Connection& connection);
    void handOver(Connection& connection);
    void refuse(Connection& connection, int status, const char* reason);
    void close(Connection& connection);
    void wake();

    SSL_CTX* tls_;
    Patience patience_;
    Serve serve_;
    int poller_ = -1;
    int waker_ = -1;
    std::size_t mostConnections_;

    std::mutex mutex_;
    std::condition_variable workToDo_;
    bool stopping_ = false;
    std::vector<int> arriving_;
    std::vector<Connection*> returning_;
    std::deque<Connection*> whole_;

    /// Owned by the watching thread, except while a worker answers.
    std::vector<std::unique_ptr<Connection>> connections_;
    std::once_flag stopped_;
    std::vector<std::jthread> workers_;
    std::jthread watcher_;
};

} // namespace velmora::server
