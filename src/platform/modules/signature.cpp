/*
 * Forwards signing and checking to a table of functions from a separate library, opened at first
 * use. Without that library, signing gives empty bytes and every check fails.
 */
#include "platform/modules/signature.h"

#include "platform/modules/beside.h"
#include "signing/signing.h"

namespace velmora::modules {
namespace {

/// Null when the library cannot be opened: then nothing is signed, and no module holds.
const signing::Functions* functions() {
    // Initialised once, even when a worker from `prepare` and the painting thread arrive together:
    // one waits for the other. A null result is kept as well, so a failed opening is not tried
    // again in this run.
    static const signing::Functions* const opened = [] {
        using Entry = const signing::Functions* (*)();
        const auto entry = reinterpret_cast<Entry>(openBeside("libvelmora_signing.so", "velmora_signing"));
        return entry ? entry() : nullptr;
    }();
    // The table stays valid for the rest of the run because `openBeside` prevents the library from
    // being unloaded.
    return opened;
}

} // namespace

QByteArray sign(const QByteArray& privateKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
                const QByteArray& code) {
    const auto* openssl = functions();
    return openssl ? openssl->sign(privateKeyPem, interfaceVersion, fileName, code) : QByteArray();
}

bool isSigned(const Trust& trust, const QString& fileName, QByteArrayView file) {
    const auto* openssl = functions();
    return openssl && openssl->isSigned(trust.publicKeyPem, trust.interfaceVersion, fileName, file);
}

} // namespace velmora::modules
