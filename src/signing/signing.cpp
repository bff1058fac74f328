/*
 * Signs module code and checks signed files, with both sides building the same message from file
 * name, interface version and code, so that a change to any of the three makes the check fail.
 * sign gives the code with 64 signature bytes after it, and isSigned cuts them apart again.
 * Callers of the library reach both through the table that velmora_signing returns.
 */
#include "signing/signing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>
#include <mutex>

namespace velmora::signing {
namespace {

constexpr qsizetype signatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Key readKey(const QByteArray& pem, decltype(&PEM_read_bio_PUBKEY) read) {
    // The BIO reads from pem's own memory without a copy, so pem has to outlive it, as it does
    // here. Text that cannot be read gives a null key, which sign and isSigned test for.
    const std::unique_ptr<BIO, decltype(&BIO_free)> source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                           BIO_free);
    return {read(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

/// The trusted key, read once: reading a key from its text takes longer than checking a small module.
std::shared_ptr<EVP_PKEY> publicKeyOf(const QByteArray& pem) {
    static std::mutex guard;
    static QByteArray readFrom;
    static std::shared_ptr<EVP_PKEY> read;
    const std::lock_guard lock(guard);
    // A failed read leaves null and is tried again at the next call. The shared pointer handed out
    // keeps its key alive if another caller's text replaces it here.
    if (!read || readFrom != pem) {
        read = std::shared_ptr<EVP_PKEY>(readKey(pem, PEM_read_bio_PUBKEY).release(), EVP_PKEY_free);
        readFrom = pem;
    }
    return read;
}

/// What a signature covers, made in one piece: a module's code is megabytes.
QByteArray signedMessage(const QByteArray& interfaceVersion, const QString& fileName, QByteArrayView code) {
    const QByteArray name = fileName.toUtf8();
    QByteArray message;
    message.reserve(name.size() + interfaceVersion.size() + code.size() + 2);
    // The zero bytes mark where the name and the version end: without them "ab" with "c" and "a"
    // with "bc" would give the same message.
    message.append(name).append('\0').append(interfaceVersion).append('\0').append(code);
    return message;
}

const unsigned char* bytesOf(QByteArrayView bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

} // namespace

QByteArray sign(const QByteArray& privateKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
                const QByteArray& code) {
    const Key key = readKey(privateKeyPem, PEM_read_bio_PrivateKey);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const QByteArray message = signedMessage(interfaceVersion, fileName, code);
    QByteArray signature(signatureSize, '\0');
    std::size_t size = signatureSize;
    const bool made = key && EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
                      EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                                     bytesOf(message), message.size()) == 1;
    return made ? code + signature : QByteArray();
}

bool isSigned(const QByteArray& publicKeyPem, const QByteArray& interfaceVersion, const QString& fileName,
              QByteArrayView file) {
    // A file of 64 bytes or fewer has no code before its signature; 65 is the least that goes on.
    if (file.size() <= signatureSize)
        return false;
    const QByteArrayView signature = file.last(signatureSize);
    const QByteArray message = signedMessage(interfaceVersion, fileName, file.chopped(signatureSize));
    const std::shared_ptr<EVP_PKEY> key = publicKeyOf(publicKeyPem);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    return key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), bytesOf(signature), signatureSize, bytesOf(message), message.size()) == 1;
}

} // namespace velmora::signing

const velmora::signing::Functions* velmora_signing() {
    static const velmora::signing::Functions functions{velmora::signing::sign, velmora::signing::isSigned};
    return &functions;
}
