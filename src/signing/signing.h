#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// Ed25519 signing of module files, with OpenSSL. A library of its own (`libvelmora_signing.so`), which the platform
/// opens at the first module it checks, so that OpenSSL takes no memory before; the module signer links it in.
namespace velmora::signing {

/// The module file for some code; empty when the key cannot be used.
QByteArray sign(const QByteArray& privateKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
                const QByteArray& code);

/// The code of a module file whose signature holds.
std::optional<QByteArray> verifiedCode(const QByteArray& publicKeyPem, const QByteArray& interfaceVersion,
                                       const QString& fileName, const QByteArray& file);

struct Functions {
    decltype(&signing::sign) sign;
    decltype(&signing::verifiedCode) verifiedCode;
};

} // namespace velmora::signing

/// What the library exports.
extern "C" const velmora::signing::Functions* velmora_signing();
