#pragma once

#include <QString>

namespace velmora::server {

struct CertificateFiles {
    QString certificate;
    QString key;
};

/// The folder's self-signed certificate for the loopback address, made anew when it is missing or unusable.
CertificateFiles ensureCertificate(const QString& folder);

} // namespace velmora::server
