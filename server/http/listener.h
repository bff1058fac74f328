#pragma once

#include "http/certificate.h"
#include "http/reply.h"

#include <memory>

namespace velmora::server {

class TlsServer;

/// HTTPS on the loopback address. A request's head and body have deadlines, and so has an idle connection; only
/// whole requests reach the few workers that answer them.
class Listener {
public:
    using Answer = std::function<Reply(const Request&)>;

    /// Takes the port at once, so that connections queue up until `serve`. Port 0 picks a free one.
    Listener(const Credentials& credentials, int port);
    ~Listener();

    const QString& origin() const { return origin_; }
    /// Calls `answer` from several threads, until `stop`, and returns once the requests under way are answered.
    void serve(const Answer& answer);
    /// May be called from any thread: no new connection is taken, and open ones are closed.
    void stop();

private:
    std::unique_ptr<TlsServer> server_;
    QString origin_;
};

} // namespace velmora::server
