#include "http/listener.h"

#include "http/reception.h"

#include <atomic>
#include <httplib.h>
#include <limits>

namespace velmora::server {
namespace {

constexpr auto loopback = "127.0.0.1";
constexpr auto deviceKeyHeader = "X-Velmora-Device-Key";
constexpr auto saveIdHeader = "X-Velmora-Save-Id";
constexpr auto saveMadeHeader = "X-Velmora-Save-Made";
constexpr size_t largestBody = 2 * 1024 * 1024;
// Only whole requests reach a worker, so a few are enough; the database takes one request at a time anyway.
constexpr size_t workers = 8;

Request requestOf(const httplib::Request& wire, const QString& origin) {
    const auto mark = wire.target.find('?');
    return {origin,
            QString::fromStdString(wire.path),
            QByteArray::fromStdString(mark == std::string::npos ? "" : wire.target.substr(mark + 1)),
            QByteArray::fromStdString(wire.get_header_value("Content-Type")),
            QByteArray(),
            QByteArray::fromStdString(wire.get_header_value(deviceKeyHeader)),
            QByteArray::fromStdString(wire.get_header_value(saveIdHeader)),
            QByteArray::fromStdString(wire.get_header_value(saveMadeHeader))};
}

void send(const Reply& reply, httplib::Response& wire) {
    if (reply.status != HttpStatus::Ok)
        wire.status = static_cast<int>(reply.status);
    wire.set_header("X-Content-Type-Options", "nosniff");
    if (!reply.deviceKey.isEmpty()) {
        wire.set_header(deviceKeyHeader, reply.deviceKey.toStdString());
        wire.set_header("Cache-Control", "no-store");
    }
    if (reply.body.isEmpty())
        return;
    // A provider of known length is sent uncompressed, which on loopback is faster. The library leaves ranges
    // unchecked.
    const auto size = static_cast<size_t>(reply.body.size());
    wire.set_content_provider(size, reply.contentType.toStdString(),
                              [body = reply.body, size](size_t offset, size_t length, httplib::DataSink& sink) {
                                  return offset < size &&
                                         sink.write(body.constData() + offset, std::min(length, size - offset));
                              });
}

/// Hands each accepted connection over at once, on the thread that accepted it.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

/// Counts the bytes itself, since a chunked body passes the library's limit.
HttpStatus readBody(const httplib::ContentReader& read, const httplib::Response& wire, QByteArray& body) {
    size_t total = 0;
    const bool whole = read([&](const char* bytes, size_t size) {
        total += size;
        if (total <= largestBody)
            body.append(bytes, static_cast<qsizetype>(size));
        // Reading on for a while lets the sender finish and hear the refusal.
        return total <= 16 * largestBody;
    });
    if (total > largestBody || wire.status == static_cast<int>(HttpStatus::TooLarge))
        return HttpStatus::TooLarge;
    return whole ? HttpStatus::Ok : HttpStatus::Malformed;
}

httplib::Server::HandlerResponse refuseUnreadable(const httplib::Request& request, httplib::Response& response) {
    const bool knownMethod = request.method == "GET" || request.method == "HEAD" || request.method == "POST";
    if (knownMethod && !request.is_multipart_form_data())
        return httplib::Server::HandlerResponse::Unhandled;
    send(httpError(knownMethod ? HttpStatus::Malformed : HttpStatus::WrongMethod), response);
    return httplib::Server::HandlerResponse::Handled;
}

} // namespace

/// The library's server, whose connections the reception watches: it reads their requests and answers them.
class TlsServer final : public httplib::SSLServer {
public:
    explicit TlsServer(const Credentials& credentials)
        : SSLServer(credentials.certificate.get(), credentials.key.get()),
          reception_(ssl_context(), Patience{.largestBody = largestBody}, workers, [this](httplib::Stream& stream) {
              bool closed = false;
              return process_request(stream, false, closed, [](httplib::Request&) {}) && !closed;
          }) {}

    /// Until `stopReceiving`.
    void receive() {
        if (!stopped_)
            listen_after_bind();
        stopReceiving();
    }
    void stopReceiving() {
        stopped_ = true;
        stop();
        reception_.stop();
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        reception_.welcome(socket);
        return true;
    }

    Reception reception_;
    std::atomic<bool> stopped_ = false;
};

Listener::Listener(const Credentials& credentials, int port) : server_(std::make_unique<TlsServer>(credentials)) {
    if (!server_->is_valid())
        throw std::runtime_error("The certificate cannot be loaded.");
    server_->new_task_queue = [] { return new AtOnce; };
    server_->set_tcp_nodelay(true);
    server_->set_payload_max_length(largestBody);
    // What the answers' Keep-Alive header tells: the reception closes an idle connection, after as many requests as
    // it brings.
    server_->set_keep_alive_timeout(std::chrono::duration_cast<std::chrono::seconds>(Patience{}.idle).count());
    server_->set_keep_alive_max_count(std::numeric_limits<int>::max());
    // The library's own choice, SO_REUSEPORT, would let two servers share one port unnoticed.
    auto listening = std::make_shared<socket_t>();
    server_->set_socket_options([listening](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listening = socket;
    });

    const int bound = port == 0                               ? server_->bind_to_any_port(loopback)
                      : server_->bind_to_port(loopback, port) ? port
                                                              : -1;
    if (bound < 0)
        throw std::runtime_error("Port " + std::to_string(port) + " cannot be opened; is it in use?");
    // The library queues five connections, fewer than one app opens at once; the sixth would wait a second.
    listen(*listening, SOMAXCONN);
    origin_ = QString("https://%1:%2").arg(loopback).arg(bound);
}

Listener::~Listener() {
    server_->stopReceiving();
}

void Listener::stop() {
    server_->stopReceiving();
}

void Listener::serve(const Answer& answer) {
    server_->set_pre_routing_handler(refuseUnreadable);
    server_->Get(".*", [&](const httplib::Request& wire, httplib::Response& response) {
        send(answer(requestOf(wire, origin_)), response);
    });
    server_->Post(".*",
                  [&](const httplib::Request& wire, httplib::Response& response, const httplib::ContentReader& reader) {
                      Request request = requestOf(wire, origin_);
                      const HttpStatus status = readBody(reader, response, request.body);
                      send(status == HttpStatus::Ok ? answer(request) : httpError(status), response);
                  });
    server_->receive();
}

} // namespace velmora::server
