#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// Ed25519 signing of module files, with OpenSSL. A library of its own (`libvelmora_signing.so`), which the platform
/// opens at the first module it checks, so that OpenSSL takes no memory before; the module signer links it in.
namespace velmora::signing {

/// The module file for some code; empty when the key cannot be used.
QByteArray sign(const QByteArray& privateKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
                const QByteArray& code);

/// Whether a module file's signature, its last 64 bytes, holds for the code before it under this name.
bool isSigned(const QByteArray& publicKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
              QByteArrayView file);

struct Functions {
    decltype(&signing::sign) sign;
    decltype(&signing::isSigned) isSigned;
};

} // namespace velmora::signing

/// What the library exports.
extern "C" const velmora::signing::Functions* velmora_signing();
