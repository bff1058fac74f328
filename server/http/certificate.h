#pragma once

#include <QString>
#include <memory>
#include <openssl/types.h>

namespace velmora::server {

/// A certificate and its private key, read once.
struct Credentials {
    std::shared_ptr<X509> certificate;
    std::shared_ptr<EVP_PKEY> key;
};

/// The folder's self-signed certificate for the loopback address (cert.pem, key.pem), made anew when it is missing
/// or unusable.
Credentials ensureCertificate(const QString& folder);

} // namespace velmora::server
