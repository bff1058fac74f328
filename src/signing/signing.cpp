#include "signing/signing.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace velmora::signing {
namespace {

constexpr qsizetype signatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

Key readKey(const QByteArray& pem, decltype(&PEM_read_bio_PUBKEY) read) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> source(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                           BIO_free);
    return {read(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free};
}

QByteArray signedMessage(const QByteArray& interfaceVersion, const QString& fileName, const QByteArray& code) {
    return fileName.toUtf8() + '\0' + interfaceVersion + '\0' + code;
}

const unsigned char* bytesOf(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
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

std::optional<QByteArray> verifiedCode(const QByteArray& publicKeyPem, const QByteArray& interfaceVersion,
                                       const QString& fileName, const QByteArray& file) {
    if (file.size() <= signatureSize)
        return std::nullopt;
    const QByteArray code = file.chopped(signatureSize);
    const QByteArray signature = file.right(signatureSize);
    const QByteArray message = signedMessage(interfaceVersion, fileName, code);
    const Key key = readKey(publicKeyPem, PEM_read_bio_PUBKEY);
    const Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    const bool holds =
        key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), bytesOf(signature), signatureSize, bytesOf(message), message.size()) == 1;
    return holds ? std::optional(code) : std::nullopt;
}

} // namespace velmora::signing

const velmora::signing::Functions* velmora_signing() {
    static const velmora::signing::Functions functions{velmora::signing::sign, velmora::signing::verifiedCode};
    return &functions;
}
