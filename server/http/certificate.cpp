/*
 * Provides the TLS certificate and key for the local server, kept as two PEM files in a folder.
 * ensureCertificate first tries the stored pair through usable, and if that fails it generates a
 * key, has selfSigned build a certificate around it and writes both files. OpenSSL objects are
 * held by smart pointers with their matching free functions, so an exception from check releases
 * what was made so far.
 */
#include "http/certificate.h"

#include "storage/files.h"

#include <QFile>
#include <QRandomGenerator>
#include <memory>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <optional>
#include <stdexcept>

namespace velmora::server {
namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;
using Stream = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Extension = std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)>;

constexpr long secondsPerDay = 24L * 60 * 60;
// In seconds this is 3650 * 86400 = 315,360,000, which also fits where long has 32 bits.
constexpr long lifetimeInDays = 3650;

void check(bool done) {
    if (!done)
        throw std::runtime_error("The certificate cannot be made.");
}

Stream open(const QString& path) {
    return {BIO_new_file(QFile::encodeName(path).constData(), "r"), BIO_free};
}

/// The folder's certificate and key, when both can be read, belong together and have not run out.
std::optional<Credentials> usable(const QString& certificatePath, const QString& keyPath) {
    const Stream certificateFile = open(certificatePath);
    const Stream keyFile = open(keyPath);
    if (!certificateFile || !keyFile)
        return std::nullopt;
    // Either pointer may be null when the PEM cannot be parsed. The shared pointers still run
    // their free functions then, which OpenSSL defines as doing nothing for null.
    Credentials read{{PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr), X509_free},
                     {PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr), EVP_PKEY_free}};
    // The null tests must come first, as the later calls use both objects. X509_cmp_current_time
    // returns 0 on an error, so "> 0" also turns down an expiry date that cannot be read.
    if (read.certificate && read.key && X509_check_private_key(read.certificate.get(), read.key.get()) == 1 &&
        X509_cmp_current_time(X509_get0_notAfter(read.certificate.get())) > 0)
        return read;
    return std::nullopt;
}

Certificate selfSigned(EVP_PKEY* key) {
    Certificate owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    check(certificate != nullptr);
    X509_set_version(certificate, X509_VERSION_3);
    // A random serial tells a renewed certificate from the one before it, which has the same
    // issuer name.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), QRandomGenerator::system()->generate64());
    // Starting a day back keeps the certificate valid for a client whose clock runs somewhat
    // behind.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -secondsPerDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate), lifetimeInDays * secondsPerDay);
    X509_set_pubkey(certificate, key);

    static constexpr unsigned char commonName[] = "Velmora local server";
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0);
    // Issuer and subject are the same name, as a self-signed certificate requires.
    X509_set_issuer_name(certificate, name);

    // The context names the certificate as both issuer and subject for the extension builder.
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
          std::pair{NID_basic_constraints, "critical,CA:FALSE"}, std::pair{NID_ext_key_usage, "serverAuth"}}) {
        const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value), X509_EXTENSION_free);
        // X509_add_ext stores a copy, so the extension made here is still ours to free at the end
        // of each round.
        check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
    }
    // Signing comes last because the signature covers all the fields set above. On success
    // X509_sign returns the signature's size, not 1.
    check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owned;
}

template <typename Write>
QByteArray pemOf(Write write) {
    const Stream memory(BIO_new(BIO_s_mem()), BIO_free);
    check(memory && write(memory.get()) == 1);
    char* bytes = nullptr;
    // The bytes still belong to the memory stream; the QByteArray returned below copies them
    // before the stream is freed.
    const long size = BIO_get_mem_data(memory.get(), &bytes);
    return {bytes, size};
}

} // namespace

Credentials ensureCertificate(const QString& folder) {
    const QString certificatePath = folder + "/cert.pem";
    const QString keyPath = folder + "/key.pem";
    if (auto read = usable(certificatePath, keyPath))
        return *std::move(read);

    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    check(key != nullptr);
    Certificate certificate = selfSigned(key.get());
    // If the run ends between the two writes, the new key lies beside an old certificate or none.
    // The next call's usable finds that they do not match and makes a new pair.
    writeWhole(keyPath, pemOf([&](BIO* to) {
                   return PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
               }));
    writeWhole(certificatePath, pemOf([&](BIO* to) { return PEM_write_bio_X509(to, certificate.get()); }));
    return {std::move(certificate), std::move(key)};
}

} // namespace velmora::server
