/*
 * Serves many TLS connections with one epoll thread and a few workers. Accepted sockets come in
 * through a locked list; the watching thread takes each through its handshake and gathers bytes
 * until a request is whole. The connection then goes through a queue to a worker, which writes the
 * answer into it and gives it back through another list. The mutex guards just these lists and the
 * stop flag: a connection's own fields need no lock, because one thread at a time has it. A closed
 * connection stays in memory until the watcher's round ends, so pointers taken earlier in the
 * round still hold.
 */
#include "http/reception.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

namespace velmora::server {
namespace {

using Clock = std::chrono::steady_clock;

// A TLS record carries at most 16 KiB of plaintext, so one read can take a whole record.
constexpr std::size_t readSize = 16 * 1024;
// How much may gather while the end of a chunk's size line is still awaited.
constexpr std::size_t longestChunkLine = 1024;
/// A refused body is read on for a while, so that its sender finishes and hears the refusal.
constexpr std::size_t mostDrained = 32 * 1024 * 1024;
// Caps the connections even where the hard limit would allow more.
constexpr std::size_t mostConnectionsAtAll = 10'000;
// Left for descriptors that are not clients, such as the poller and the eventfd.
constexpr int descriptorsKeptBack = 64;
// The longest wait of the poller, so that deadlines are checked even when no socket has anything
// to say.
constexpr int watchMilliseconds = 100;

/// As many connections as the process may open, raised to its hard limit.
std::size_t connectionLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 256;
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, mostConnectionsAtAll + descriptorsKeptBack);
    setrlimit(RLIMIT_NOFILE, &limit);
    // Read back because the raise may fail, and then the old soft limit counts.
    getrlimit(RLIMIT_NOFILE, &limit);
    // A hard limit of 4096 gives 4032 connections, and one of a million gives 10,000. At 128 or
    // fewer the result is 64.
    return limit.rlim_cur > 2 * descriptorsKeptBack ? limit.rlim_cur - descriptorsKeptBack : descriptorsKeptBack;
}

std::string lowered(std::string text) {
    // Taken as unsigned char, because std::tolower is undefined for negative values.
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone gives an empty string; otherwise the search from the back is sure to
    // find a character.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The cap on length lets the caller convert the text without overflow.
bool isDigits(const std::string& text, std::size_t most) {
    return !text.empty() && text.size() <= most &&
           std::ranges::all_of(text, [](unsigned char letter) { return std::isdigit(letter) != 0; });
}

void addressOf(int socket, bool remote, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int found = remote ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                             : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    // On failure, or for a socket that is not IPv4, the caller's ip and port stay as they were.
    if (found != 0 || address.ss_family != AF_INET)
        return;
    const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
    ip = text.data();
    port = ntohs(inet.sin_port);
}

} // namespace

// The usual way is Handshake, Idle, Head, Body, Busy, then Sending if the client takes the answer
// slowly, and back to Idle or Head. A refusal leads to Draining, which ends in closing. The
// offsets below all count from the start of `bytes`.
struct Reception::Connection {
    /// Only the watching thread sets the stage: a worker leaves a connection Busy until it is taken back.
    enum class Stage { Handshake, Idle, Head, Body, Draining, Busy, Sending };

    // Has no destructor behind it: Reception::close must run before the connection is erased.
    int socket = -1;
    SSL* tls = nullptr;
    Stage stage = Stage::Handshake;
    bool open = true;
    /// What the poller watches it for; none while a worker has it.
    std::uint32_t watched = 0;
    /// Since when it has said nothing: since it came, or since its last answer went out.
    Clock::time_point quietSince;
    /// What came in and was not answered yet: a request, and perhaps the start of the next.
    std::string bytes;
    // The deadline for the body counts from here too, not from the end of the head.
    Clock::time_point firstByte;
    // Once this has passed the watcher closes the connection, unless a worker has it.
    Clock::time_point due;
    // Just past the empty line that ends the head.
    std::size_t headEnd = 0;
    /// The end of the whole request, once it is known.
    std::size_t end = 0;
    // True only while chunks are still being walked; cleared once the last one is found.
    bool chunked = false;
    // Where the next chunk's size line starts, so that each read goes on from there instead of
    // walking all chunks again.
    std::size_t chunkAt = 0;
    // The chunk sizes added up, without their framing, to hold against the largest body.
    std::size_t body = 0;
    std::size_t drained = 0;
    /// For the worker that answers.
    std::size_t readAt = 0;
    // Written by the worker, and read by the watcher once the connection is back.
    bool staysOpen = false;
    // Set when the request is handed over, so the worker's time counts against it; it becomes
    // `due` only if the answer has to wait for the client.
    Clock::time_point answerDue;
    /// The answer, written whole by the worker and sent as the client takes it. Until it has gone, no further request
    /// of the connection is read, so one answer at most waits for each.
    std::string answer;
    std::size_t sentAt = 0;
    /// Once sending has failed, the connection is only closed.
    bool broken = false;

    /// Whether it has sent nothing at all, or nothing since its last answer.
    bool isSilent() const {
        // The BIO counts raw bytes from the socket, so a client halfway through its handshake is
        // not silent.
        return stage == Stage::Idle || (stage == Stage::Handshake && BIO_number_read(SSL_get_rbio(tls)) == 0);
    }

    // For bytes that were already waiting behind an answered request, `now` is when that answer
    // had gone, so the client does not pay for the time spent answering.
    void startRequest(Clock::time_point now, const Patience& patience) {
        stage = Stage::Head;
        firstByte = now;
        due = now + patience.head;
    }

    void forgetRequest() {
        // Only the answered request goes: with 700 bytes held and `end` at 500, the 200 bytes of
        // the next request move to the front, where the zeroed offsets expect them.
        bytes.erase(0, end);
        headEnd = end = chunkAt = body = readAt = 0;
        chunked = false;
    }
};

namespace {

/// The stream that the library reads one whole request from, and writes its answer to.
class Answering final : public httplib::Stream {
public:
    explicit Answering(Reception::Connection& connection) : connection_(connection) {}

    // Bounded by `end` and not by the bytes held, so the library never reaches into the next
    // request.
    bool is_readable() const override { return connection_.readAt < connection_.end; }
    bool is_writable() const override { return true; }

    ssize_t read(char* bytes, size_t size) override {
        // Past the end this gives 0, which ends the stream; it never waits for the network.
        const std::size_t count = std::min(size, connection_.end - connection_.readAt);
        std::memcpy(bytes, connection_.bytes.data() + connection_.readAt, count);
        connection_.readAt += count;
        return static_cast<ssize_t>(count);
    }

    // Only gathers the answer in memory, so a slow client cannot hold up the worker here.
    ssize_t write(const char* bytes, size_t size) override {
        connection_.answer.append(bytes, size);
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        addressOf(connection_.socket, true, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        addressOf(connection_.socket, false, ip, port);
    }
    socket_t socket() const override { return connection_.socket; }

private:
    Reception::Connection& connection_;
};

} // namespace

Reception::Reception(SSL_CTX* tls, Patience patience, std::size_t workers, Serve serve)
    : tls_(tls), patience_(patience), serve_(std::move(serve)), poller_(epoll_create1(EPOLL_CLOEXEC)),
      waker_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), mostConnections_(connectionLimit()) {
    if (poller_ < 0 || waker_ < 0)
        throw std::runtime_error("The server cannot watch its connections.");
    // The null pointer marks the waker among the events; all others carry their connection.
    epoll_event event{.events = EPOLLIN, .data = {.ptr = nullptr}};
    epoll_ctl(poller_, EPOLL_CTL_ADD, waker_, &event);
    // The threads start last, since they use the poller, the waker and the settings at once.
    for (std::size_t worker = 0; worker < workers; ++worker)
        workers_.emplace_back([this] { work(); });
    watcher_ = std::jthread([this] { watch(); });
}

Reception::~Reception() {
    // The threads must have ended before the connections are closed here without a lock.
    stop();
    for (const auto& connection : connections_)
        if (connection->open)
            close(*connection);
    ::close(waker_);
    ::close(poller_);
}

void Reception::welcome(int socket) {
    {
        const std::scoped_lock lock(mutex_);
        arriving_.push_back(socket);
    }
    // Called after the lock is released, so the woken watcher does not run straight into it.
    wake();
}

void Reception::stop() {
    // A second caller waits here until the first is through, so the threads have ended for both.
    std::call_once(stopped_, [this] {
        {
            const std::scoped_lock lock(mutex_);
            // Set under the lock: otherwise a worker that had just found nothing to do could miss
            // the notice and sleep on.
            stopping_ = true;
        }
        workToDo_.notify_all();
        wake();
        // Destroying a jthread joins it, so this waits for the answers being worked on.
        workers_.clear();
        watcher_.join();
    });
}

void Reception::wake() {
    const std::uint64_t one = 1;
    // The eventfd adds up what is written, so several wakes before one read count as one. A full
    // counter would fail the write, but then the waker is readable anyway.
    [[maybe_unused]] const auto written = ::write(waker_, &one, sizeof one);
}

// Each round takes new sockets, then returned answers, then socket events, then deadlines, and
// erases closed connections last.
void Reception::watch() {
    std::array<epoll_event, 256> events{};
    for (;;) {
        const int count = epoll_wait(poller_, events.data(), static_cast<int>(events.size()), watchMilliseconds);
        // Emptied before the lists are taken, so that whatever a worker or the listener adds after this wakes the next
        // wait at once rather than at the end of its watch.
        std::uint64_t woken = 0;
        [[maybe_unused]] const auto drained = ::read(waker_, &woken, sizeof woken);
        std::vector<int> arrived;
        std::vector<Connection*> returned;
        {
            const std::scoped_lock lock(mutex_);
            if (stopping_)
                break;
            // Swapped out so that the slow part of the round runs without the lock.
            arrived.swap(arriving_);
            returned.swap(returning_);
        }
        const auto now = Clock::now();
        std::size_t room = arrived.empty() ? 0 : makeRoom(arrived.size());
        for (const int socket : arrived) {
            // What does not fit is closed before any TLS session is made for it.
            if (room == 0) {
                ::close(socket);
                continue;
            }
            --room;
            auto connection = std::make_unique<Connection>();
            connection->socket = socket;
            connection->due = now + patience_.head;
            connection->quietSince = now;
            // One thread serves all sockets, so a single blocking call would hold up every client.
            fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
            const int on = 1;
            // Keeps the small tail of an answer from waiting for the client's acknowledgement.
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            connection->tls = SSL_new(tls_);
            if (!connection->tls || SSL_set_fd(connection->tls, socket) != 1) {
                // It is not in the list yet; close copes with a missing session, and the object
                // goes with its pointer.
                close(*connection);
                continue;
            }
            // Lets SSL_write return after part of the answer, and lets a retry come from another
            // address.
            SSL_set_mode(connection->tls, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
            watchFor(*connection, EPOLLIN);
            // Moving the unique_ptr leaves the connection where it is, so the pointer that epoll
            // holds stays good.
            connections_.push_back(std::move(connection));
        }
        for (Connection* connection : returned)
            sendFrom(*connection);
        for (int index = 0; index < count; ++index) {
            auto* connection = static_cast<Connection*>(events.at(index).data.ptr);
            // The events were gathered before this round closed anything, so one may belong to a
            // connection that makeRoom or a failed send has closed since.
            if (!connection || !connection->open || connection->stage == Connection::Stage::Busy)
                continue;
            // Whichever event came, the send is tried again, since TLS may have been waiting to
            // read.
            if (connection->stage == Connection::Stage::Sending)
                sendFrom(*connection);
            else
                readFrom(*connection);
        }
        // A Busy connection is skipped because its worker has it. The clock is read afresh, as the
        // work above took time.
        for (const auto& connection : connections_)
            if (connection->open && connection->stage != Connection::Stage::Busy && Clock::now() > connection->due)
                close(*connection);
        // The only place where connections are erased, after the last use of this round's
        // pointers.
        std::erase_if(connections_, [](const auto& connection) { return !connection->open; });
    }
}

std::size_t Reception::makeRoom(std::size_t coming) {
    if (connections_.size() + coming <= mostConnections_)
        return coming;
    const auto open = static_cast<std::size_t>(
        std::ranges::count_if(connections_, [](const auto& connection) { return connection->open; }));
    if (open + coming <= mostConnections_)
        return coming;
    // A little more than is needed, so that a flood of new connections is not met one at a time.
    std::size_t closing = open + coming - mostConnections_ + mostConnections_ / 64;
    std::vector<Connection*> silent;
    for (const auto& connection : connections_)
        if (connection->open && connection->isSilent())
            silent.push_back(connection.get());
    closing = std::min(closing, silent.size());
    // Brings the longest silent to the front without sorting the rest. If all are to be closed,
    // the bound is the end and nothing needs moving.
    std::ranges::nth_element(silent, silent.begin() + static_cast<std::ptrdiff_t>(closing), {},
                             &Connection::quietSince);
    for (std::size_t index = 0; index < closing; ++index)
        close(*silent[index]);
    // The inner minimum keeps the unsigned subtraction from wrapping.
    return std::min(coming, mostConnections_ - std::min(mostConnections_, open - closing));
}

void Reception::watchFor(Connection& connection, std::uint32_t events) {
    // Saves a system call, and keeps a connection that is not on the poller from being taken off
    // it.
    if (events == connection.watched)
        return;
    epoll_event event{.events = events, .data = {.ptr = &connection}};
    // Going from none to EPOLLIN adds the socket, and from EPOLLIN to EPOLLIN with EPOLLOUT
    // modifies it.
    const int change = events == 0 ? EPOLL_CTL_DEL : connection.watched == 0 ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
    epoll_ctl(poller_, change, connection.socket, &event);
    connection.watched = events;
}

int Reception::sendWaiting(Connection& connection) {
    // With nothing left to send the loop is skipped and the result is 0, as when the watcher calls
    // this after a worker has sent everything.
    while (connection.sentAt < connection.answer.size() && !connection.broken) {
        const std::size_t left = connection.answer.size() - connection.sentAt;
        const int sent = SSL_write(connection.tls, connection.answer.data() + connection.sentAt,
                                   static_cast<int>(std::min<std::size_t>(left, INT_MAX)));
        if (sent > 0) {
            connection.sentAt += static_cast<std::size_t>(sent);
            continue;
        }
        const int error = SSL_get_error(connection.tls, sent);
        // TLS may have to read before it can write, so a send can wait for EPOLLIN.
        if (error == SSL_ERROR_WANT_WRITE || error == SSL_ERROR_WANT_READ)
            return error == SSL_ERROR_WANT_WRITE ? EPOLLOUT : EPOLLIN;
        // Any other error is final; the mark also stops later sends and the TLS goodbye in close.
        connection.broken = true;
    }
    if (connection.broken)
        return -1;
    // A large answer's room is given back, rather than kept while the connection idles.
    connection.answer = std::string();
    connection.sentAt = 0;
    return 0;
}

void Reception::sendFrom(Connection& connection) {
    const int waitsFor = sendWaiting(connection);
    if (waitsFor < 0 || (waitsFor == 0 && !connection.staysOpen))
        return close(connection);
    if (waitsFor > 0) {
        connection.stage = Connection::Stage::Sending;
        connection.due = connection.answerDue;
        return watchFor(connection, static_cast<std::uint32_t>(waitsFor));
    }
    const auto now = Clock::now();
    connection.quietSince = now;
    // Bytes left over are the start of the next request, which gets a full head deadline instead
    // of the shorter idle one.
    if (connection.bytes.empty()) {
        connection.stage = Connection::Stage::Idle;
        connection.due = now + patience_.idle;
    } else {
        connection.startRequest(now, patience_);
    }
    watchFor(connection, EPOLLIN);
    // What the connection's encryption holds already will not wake the poller.
    readFrom(connection);
}

// Reads until TLS has nothing more to give, because bytes it has already decrypted would not show
// on the socket.
void Reception::readFrom(Connection& connection) {
    const auto now = Clock::now();
    // EPOLLOUT is asked for only while TLS must write; a socket is writable most of the time, and
    // the poller would keep returning at once.
    const auto wantWrite = [&](bool wanted) { watchFor(connection, EPOLLIN | (wanted ? EPOLLOUT : 0U)); };
    const auto waitsOrEnds = [&](int result) {
        const int error = SSL_get_error(connection.tls, result);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
            return wantWrite(error == SSL_ERROR_WANT_WRITE);
        // Reached on errors and also when the client has ended the connection.
        close(connection);
    };

    if (connection.stage == Connection::Stage::Handshake) {
        // Each call goes on where the last one stopped.
        const int shaken = SSL_accept(connection.tls);
        if (shaken != 1)
            return waitsOrEnds(shaken);
        wantWrite(false);
        // The deadline from the arrival stands, so the first request must begin within the same
        // time as the handshake.
        connection.stage = Connection::Stage::Idle;
    }
    // A request that came right behind the one just answered may be whole already.
    if (!connection.bytes.empty()) {
        lookForRequest(connection);
        if (!connection.open || connection.stage == Connection::Stage::Busy)
            return;
    }
    std::array<char, readSize> chunk{};
    for (;;) {
        const int got = SSL_read(connection.tls, chunk.data(), static_cast<int>(chunk.size()));
        if (got <= 0)
            return waitsOrEnds(got);
        wantWrite(false);
        const auto size = static_cast<std::size_t>(got);
        if (connection.stage == Connection::Stage::Draining) {
            // The bytes are counted and dropped, until the client ends, the deadline passes or the
            // limit is reached.
            connection.drained += size;
            if (connection.drained > mostDrained)
                return close(connection);
            continue;
        }
        if (connection.stage == Connection::Stage::Idle)
            connection.startRequest(now, patience_);
        connection.bytes.append(chunk.data(), size);
        lookForRequest(connection);
        // Once Busy, the connection may already be in a worker's hands and must not be touched.
        if (!connection.open || connection.stage == Connection::Stage::Busy)
            return;
    }
}

// Called after each read with whatever has come. It goes as far as it can, keeps its place in the
// connection, and returns when more is needed.
void Reception::lookForRequest(Connection& connection) {
    using Stage = Connection::Stage;
    if (connection.stage == Stage::Head) {
        const auto end = connection.bytes.find("\r\n\r\n");
        // Only the head itself is measured, so body bytes that came along with it do not make it
        // too large.
        if (end == std::string::npos || end + 4 > patience_.largestHead) {
            if (connection.bytes.size() > patience_.largestHead)
                refuse(connection, 400, "Bad Request");
            return;
        }
        connection.headEnd = end + 4;
        bool hasLength = false;
        bool isBad = false;
        std::size_t length = 0;
        // Starts after the request line. The last header ends at `end`, which moves `line` past it
        // and stops the loop.
        for (std::size_t line = connection.bytes.find("\r\n") + 2; line < end;) {
            const std::size_t lineEnd = connection.bytes.find("\r\n", line);
            const std::string header = connection.bytes.substr(line, lineEnd - line);
            line = lineEnd + 2;
            const auto colon = header.find(':');
            if (colon == std::string::npos)
                continue;
            const std::string name = lowered(trimmed(header.substr(0, colon)));
            const std::string value = trimmed(header.substr(colon + 1));
            if (name == "content-length") {
                // Fifteen digits stay below 10^15, so the conversion cannot overflow.
                const bool isNumber = isDigits(value, 15);
                const std::size_t declared = isNumber ? std::stoull(value) : 0;
                // A repeated length is accepted if it is the same; two different ones would leave
                // the end of the body open.
                isBad = isBad || !isNumber || (hasLength && declared != length);
                hasLength = true;
                length = declared;
            } else if (name == "transfer-encoding") {
                isBad = isBad || lowered(value) != "chunked";
                connection.chunked = true;
            }
        }
        // A length and chunks together could name two different ends for one body.
        if (isBad || (hasLength && connection.chunked))
            return refuse(connection, 400, "Bad Request");
        if (length > patience_.largestBody)
            return refuse(connection, 413, "Payload Too Large");
        // A head of 200 bytes with a length of 50 ends at 250. Without a length the request ends
        // with its head; for chunks the end is set again below.
        connection.end = connection.headEnd + length;
        connection.chunkAt = connection.headEnd;
        connection.stage = Stage::Body;
        connection.due = connection.firstByte + patience_.request;
    }
    if (connection.stage != Stage::Body)
        return;

    // Steps over whole chunks only; an unfinished one is looked at again from its size line after
    // the next read. The framing stays in `bytes` for the library to decode.
    while (connection.chunked) {
        const std::string& bytes = connection.bytes;
        const auto lineEnd = bytes.find("\r\n", connection.chunkAt);
        if (lineEnd == std::string::npos)
            return bytes.size() - connection.chunkAt > longestChunkLine ? refuse(connection, 400, "Bad Request")
                                                                        : void();
        const std::string line = bytes.substr(connection.chunkAt, lineEnd - connection.chunkAt);
        const std::string sizeText = trimmed(line.substr(0, line.find(';')));
        // Eight hex digits reach 4,294,967,295, which unsigned long can hold, so stoul does not
        // throw.
        const bool isHex = !sizeText.empty() && sizeText.size() <= 8 &&
                           std::ranges::all_of(sizeText, [](unsigned char digit) { return std::isxdigit(digit); });
        if (!isHex)
            return refuse(connection, 400, "Bad Request");
        const std::size_t size = std::stoul(sizeText, nullptr, 16);
        if (size == 0) {
            // Trailers, if any, end with an empty line.
            const auto trailersEnd =
                bytes.find("\r\n", lineEnd + 2) == lineEnd + 2 ? lineEnd + 2 : bytes.find("\r\n\r\n", lineEnd + 2);
            if (trailersEnd == std::string::npos)
                return bytes.size() - lineEnd > patience_.largestHead ? refuse(connection, 400, "Bad Request") : void();
            // If the line of the last chunk ends at 300 and an empty line follows at 302, the
            // request ends at 304. After trailers, both line ends of the match are counted.
            connection.end = trailersEnd + (trailersEnd == lineEnd + 2 ? 2 : 4);
            connection.chunked = false;
            break;
        }
        // Checked on the declared size, before the chunk's data is gathered.
        if (connection.body + size > patience_.largestBody)
            return refuse(connection, 413, "Payload Too Large");
        // A size line "1A" at 200 ends at 202 and announces 26 bytes, so the next chunk starts at
        // 202 + 2 + 26 + 2 = 232.
        const std::size_t next = lineEnd + 2 + size + 2;
        if (bytes.size() < next)
            return;
        if (bytes.compare(next - 2, 2, "\r\n") != 0)
            return refuse(connection, 400, "Bad Request");
        connection.body += size;
        connection.chunkAt = next;
    }
    if (connection.bytes.size() >= connection.end)
        handOver(connection);
}

void Reception::handOver(Connection& connection) {
    // Everything here is done before the push below, because from then on a worker may use the
    // connection at once.
    watchFor(connection, 0);
    connection.stage = Connection::Stage::Busy;
    connection.answerDue = Clock::now() + patience_.answer;
    {
        const std::scoped_lock lock(mutex_);
        whole_.push_back(&connection);
    }
    workToDo_.notify_one();
}

void Reception::refuse(Connection& connection, int status, const char* reason) {
    const std::string answer = "HTTP/1.1 " + std::to_string(status) + ' ' + reason +
                               "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: 7\r\n"
                               "X-Content-Type-Options: nosniff\r\nConnection: close\r\n\r\nrefused";
    // Sent directly and in one go: if the socket cannot take it now, the connection is closed
    // without waiting.
    if (SSL_write(connection.tls, answer.data(), static_cast<int>(answer.size())) <= 0)
        return close(connection);
    connection.bytes.clear();
    // Closing with unread bytes would make TCP reset the connection, and the client could lose the
    // answer.
    connection.stage = Connection::Stage::Draining;
    connection.due = Clock::now() + patience_.head;
}

void Reception::work() {
    for (;;) {
        Connection* connection = nullptr;
        {
            std::unique_lock lock(mutex_);
            workToDo_.wait(lock, [this] { return stopping_ || !whole_.empty(); });
            // Tested before the queue, so requests that no worker has taken yet are left when
            // stopping.
            if (stopping_)
                return;
            connection = whole_.front();
            whole_.pop_front();
        }
        Answering stream(*connection);
        // Runs without the lock, so that workers answer side by side.
        connection->staysOpen = serve_(stream);
        connection->forgetRequest();
        // Most answers go out at once; the watcher sends the rest as the client takes it.
        sendWaiting(*connection);
        {
            const std::scoped_lock lock(mutex_);
            // Gives the connection back to the watcher; the worker may not touch it after this.
            returning_.push_back(connection);
        }
        wake();
    }
}

void Reception::close(Connection& connection) {
    // Must come before the socket is closed, since epoll needs the open descriptor to remove it.
    watchFor(connection, 0);
    if (connection.tls) {
        // After a failed write the encryption can say nothing more.
        if (!connection.broken)
            SSL_shutdown(connection.tls);
        // SSL_set_fd leaves the socket to its owner, so it is closed separately below.
        SSL_free(connection.tls);
        connection.tls = nullptr;
    }
    ::close(connection.socket);
    // The object itself stays until the watcher erases it, so others can still see that it is
    // closed.
    connection.open = false;
}

} // namespace velmora::server
