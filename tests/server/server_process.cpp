/*
 * Starts and stops the server program and gives tests two ways to reach it: an ordinary HTTPS
 * client, and a bare TLS connection on which they control the bytes sent. The constructor waits
 * for the program's first line, which carries the port that clients need. The server writes its
 * certificate into the data folder, and clients trust exactly that file. WireConnection reads
 * replies itself and keeps surplus bytes, so several replies can follow each other on one
 * connection.
 */
#include "server/server_process.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>

namespace velmora::server {

ServerProcess::ServerProcess(QString data, const QStringList& arguments, const QString& program,
                             const std::function<void()>& inChild)
    : data_(std::move(data)) {
    // A client may write to a server that has just been killed.
    std::signal(SIGPIPE, SIG_IGN);
    // Runs in the child between fork and exec, so it affects the server and not the test.
    if (inChild)
        process_.setChildProcessModifier(inChild);
    process_.start(program.isEmpty() ? QString(SERVER_PROGRAM) : program, QStringList{"--data", data_} + arguments);
    // Loops because the line may arrive in pieces. It ends without a line when the program exits
    // or the wait times out, and port_ then keeps its initial value.
    while (!process_.canReadLine() && process_.waitForReadyRead()) {
    }
    const QByteArray opening = "listening https://127.0.0.1:";
    if (const QByteArray line = process_.readLine(); line.startsWith(opening))
        port_ = line.mid(opening.size()).trimmed().toInt();
}

ServerProcess::~ServerProcess() {
    // Kills rather than asks, so tests that need an orderly stop must terminate the process
    // themselves. Waiting afterwards reaps the child and frees the data folder for a next server.
    process_.kill();
    process_.waitForFinished();
}

std::unique_ptr<httplib::SSLClient> ServerProcess::client(const std::string& key) const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port_);
    client->set_ca_cert_path((data_ + "/cert.pem").toStdString());
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    // Paths go out as written, so "/velmora/%2e%2e/key.pem" reaches the server unchanged. Callers
    // must do any escaping themselves.
    client->set_url_encode(false);
    client->set_read_timeout(60);
    if (!key.empty())
        client->set_default_headers({{deviceKeyHeader, key}});
    return client;
}

// A key in the reply is put on this client for its later requests, and copied to *key so that
// other clients can use it. No reply gives an empty string, which a caller testing for "success"
// takes as failure.
QString postForm(httplib::SSLClient& client, const std::string& endpoint, const QString& form, std::string* key) {
    const auto result = client.Post("/velmora/" + endpoint, form.toStdString(), "text/xml");
    if (result && result->has_header(deviceKeyHeader)) {
        client.set_default_headers({{deviceKeyHeader, result->get_header_value(deviceKeyHeader)}});
        if (key)
            *key = result->get_header_value(deviceKeyHeader);
    }
    return result ? QString::fromStdString(result->body) : QString();
}

WireConnection::WireConnection(SSL_CTX* context, int port, int receiveBuffer) {
    socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    timeval wait{.tv_sec = 10, .tv_usec = 0};
    // Without these limits a server that stays silent would hang the test; after ten seconds the
    // call fails instead.
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    // Set before connecting, because TCP settles its window scaling during the handshake.
    if (receiveBuffer > 0)
        setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    tls_ = SSL_new(context);
    SSL_set_fd(tls_, socket_);
    // After a failure the object still exists but is closed, so callers find out through isOpen()
    // or a failed send.
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || SSL_connect(tls_) != 1)
        close();
}

WireConnection::~WireConnection() {
    close();
}

// Looks without waiting or reading. Unread reply bytes make the socket readable too, so the answer
// means "closed" only once all replies have been read.
bool WireConnection::isClosedByServer() const {
    pollfd watched{socket_, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}

bool WireConnection::send(const std::string& bytes) {
    return isOpen() && SSL_write(tls_, bytes.data(), static_cast<int>(bytes.size())) == static_cast<int>(bytes.size());
}

// Searches everything received so far, so an ending split over two reads is still found. The bytes
// are not put in unread_, so whatever arrives after the ending in the same read is lost to
// answer().
bool WireConnection::answered(const std::string& ending) {
    std::string answer;
    std::array<char, 4096> chunk{};
    while (answer.find(ending) == std::string::npos) {
        const int got = isOpen() ? SSL_read(tls_, chunk.data(), static_cast<int>(chunk.size())) : 0;
        if (got <= 0)
            return false;
        answer.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return answer.starts_with("HTTP/1.1 200");
}

// Returns the status line and the body of the next reply, or nothing if the connection ends or
// times out first.
std::optional<std::pair<std::string, std::string>> WireConnection::answer() {
    std::array<char, 16 * 1024> chunk{};
    const auto readMore = [&] {
        const int got = isOpen() ? SSL_read(tls_, chunk.data(), static_cast<int>(chunk.size())) : 0;
        if (got > 0)
            unread_.append(chunk.data(), static_cast<std::size_t>(got));
        return got > 0;
    };
    std::size_t headEnd = 0;
    while ((headEnd = unread_.find("\r\n\r\n")) == std::string::npos)
        if (!readMore())
            return std::nullopt;
    // Keeps the line break of the last header, which gives the number below a clear end. Only this
    // copy is lowercased; the results are cut from the untouched bytes.
    std::string head = unread_.substr(0, headEnd + 2);
    std::ranges::transform(head, head.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto length = head.find("\r\ncontent-length:");
    // 17 is the length of the text searched for, line break and colon included, and stoull skips
    // the space after it. Without the header the body counts as empty.
    const std::size_t size = length == std::string::npos ? 0 : std::stoull(head.substr(length + 17));
    // With the blank line starting at byte 40 and a length of 5, the reply is complete at 40 + 4 +
    // 5 = 49 bytes.
    while (unread_.size() < headEnd + 4 + size)
        if (!readMore())
            return std::nullopt;
    std::pair<std::string, std::string> whole{unread_.substr(0, unread_.find("\r\n")),
                                              unread_.substr(headEnd + 4, size)};
    // Removes just this reply, leaving the start of the next one for the following call.
    unread_.erase(0, headEnd + 4 + size);
    return whole;
}

// Frees the TLS object first, since it uses the socket but doesn't own it. Resetting both members
// makes a second call, such as the destructor's, do nothing.
void WireConnection::close() {
    if (tls_)
        SSL_free(tls_);
    if (socket_ >= 0)
        ::close(socket_);
    tls_ = nullptr;
    socket_ = -1;
}

} // namespace velmora::server
