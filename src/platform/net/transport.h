#pragma once

#include "platform/net/request.h"

#include <memory>

class QNetworkAccessManager;
class QSslConfiguration;

namespace velmora::net {

/// Carries requests. It answers each exactly once, and never from within `send`.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(const Request& request, Handler handler) = 0;
};

/// Speaks HTTPS with certificates checked. A GET whose address is a plain path reads that file of the package.
class HttpsTransport final : public Transport {
public:
    HttpsTransport();
    ~HttpsTransport() override;

    /// Trusts the certificates in a PEM file for one server, "https://name[:port]", and for no other.
    bool trust(const QString& server, const QString& certificateFile);

    void send(const Request& request, Handler handler) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
    QString trustedServer_;
    QByteArray trustedCertificates_;
    /// Trusts those alone. It is made once, since reading the certificates is a good part of a request's cost.
    std::unique_ptr<QSslConfiguration> trustedSecurity_;
};

} // namespace velmora::net
