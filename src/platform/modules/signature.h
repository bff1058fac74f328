#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// A module file is a shared object followed by an Ed25519 signature over the file's name, the version of the host's
// interfaces and the shared object's bytes. OpenSSL, which checks it, is opened at the first check.
namespace velmora::modules {

/// Whose modules the app runs, and which interfaces they must have been built for.
struct Trust {
    QByteArray publicKeyPem;
    QByteArray interfaceVersion;
};

/// That of this build. The build generates it, for the programs alone.
Trust builtInTrust();

/// The module file for some code; empty when the key cannot be used.
QByteArray sign(const QByteArray& privateKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
                const QByteArray& code);

/// The bytes of a module file that its signature follows.
inline constexpr qsizetype signatureSize = 64;

/// Whether the file's signature holds for its code under this name.
bool isSigned(const Trust& trust, const QString& fileName, QByteArrayView file);

} // namespace velmora::modules
