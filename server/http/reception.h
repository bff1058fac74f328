#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <condition_variable>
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
    /// To write one answer.
    std::chrono::milliseconds answer{30'000};
    std::size_t largestHead = 64 * 1024;
    std::size_t largestBody = 2 * 1024 * 1024;
};

/// Waits for whole requests on all connections at once, with one thread, and hands each whole request to one of a
/// few workers. So a slow or idle client holds a connection until its deadline, and never a worker.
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
