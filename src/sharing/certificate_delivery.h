#pragma once

#include <QString>

#include <memory>

namespace velmora {

/// Takes one captured belt certificate to the server, and from there to the student's messenger.
/// It lives until its upload has been answered, so the screen may close at any time.
class CertificateDelivery {
public:
    /// Uploads the latest capture.
    static std::shared_ptr<CertificateDelivery> savecertificatemain(const QString& filename);

    /// Asks the server to send the picture on: now, or when the upload succeeds, and never if that fails.
    void broadcast();

private:
    void sendIfDue();

    QString student_;
    QString topic_;
    QString certpath;
    bool wanted_ = false;
};

} // namespace velmora
