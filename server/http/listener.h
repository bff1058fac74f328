#pragma once

#include "http/certificate.h"
#include "http/reply.h"

#include <memory>

namespace httplib {
class SSLServer;
}

namespace velmora::server {

/// HTTPS on the loopback address.
class Listener {
public:
    using Answer = std::function<Reply(const Request&)>;

    /// Takes the port at once, so that connections queue up until `serve`. Port 0 picks a free one.
    Listener(const CertificateFiles& files, int port);
    ~Listener();

    const QString& origin() const { return origin_; }
    /// Calls `answer` from many threads, until `stop`, and returns once the requests under way are answered.
    void serve(const Answer& answer);
    /// May be called from any thread.
    void stop();

private:
    std::unique_ptr<httplib::SSLServer> server_;
    QString origin_;
};

} // namespace velmora::server
