#include "platform/net/transport.h"

#include "platform/storage/storage.h"

#include <QCryptographicHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QThreadPool>

namespace velmora::net {
namespace {

constexpr qint64 largestReply = 256 * 1024 * 1024;
constexpr auto deviceKeyFile = "device_key.txt";
constexpr auto deviceKeyHeader = "X-Velmora-Device-Key";
constexpr auto saveIdHeader = "X-Velmora-Save-Id";
constexpr auto saveMadeHeader = "X-Velmora-Save-Made";
constexpr qsizetype longestKey = 256;
/// A request on which nothing has moved for this long is given up as unanswered, as when its server is stopped or
/// stuck. It is the network's own time, not the app's clock, since it waits on a real peer.
constexpr int silenceLimitMs = 15'000;

/// A key is text of letters and digits that fits in a header.
bool isPlainKey(const QByteArray& key) {
    return !key.isEmpty() && key.size() <= longestKey &&
           std::ranges::all_of(key, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)); });
}

/// The keys kept in the app's folder, one for each server that gave one, in the order they came: each is a line with
/// the digest of that server's certificate, then a line with the key. So a file of one server's key alone reads as
/// it always has.
using KeptKeys = QList<std::pair<QByteArray, QByteArray>>;

KeptKeys keptKeys() {
    const QList<QByteArray> lines = storage::read(Folder::App, deviceKeyFile).value_or(QByteArray()).split('\n');
    KeptKeys kept;
    for (qsizetype line = 0; line + 1 < lines.size(); line += 2)
        if (isPlainKey(lines[line]) && isPlainKey(lines[line + 1]))
            kept.append({lines[line], lines[line + 1]});
    return kept;
}

QString serverOf(const QUrl& url) {
    return url.host() + ':' + QString::number(url.port(443));
}

/// A pool of one thread: what it is given runs in turn, and it waits for all of it before it ends.
std::unique_ptr<QThreadPool> oneThread() {
    auto pool = std::make_unique<QThreadPool>();
    pool->setMaxThreadCount(1);
    return pool;
}

} // namespace

HttpsTransport::HttpsTransport(KeyStore keyStore)
    : keyStore_(keyStore), manager_(std::make_unique<QNetworkAccessManager>()), securityMaker_(oneThread()),
      packageReader_(oneThread()), keyWriter_(oneThread()) {
    manager_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpsTransport::~HttpsTransport() {
    // What they still run answers through the manager, so they end first.
    securityMaker_.reset();
    packageReader_.reset();
    keyWriter_.reset();
}

bool HttpsTransport::trust(const QString& server, const QString& certificateFile) {
    trustedServer_ = serverOf(server);
    trustedOrigin_ = QUrl(server);
    trustedCertificates_ = storage::readFile(certificateFile).value_or(QByteArray());
    // Made at the first request to that server: until then, no part of TLS needs to be loaded.
    trustedSecurity_.reset();
    ++trustsGiven_;
    makingSecurity_ = false;
    if (QHostAddress(QUrl(server).host()).isLoopback())
        manager_->setProxy(QNetworkProxy::NoProxy);

    keyedFor_ = QCryptographicHash::hash(trustedCertificates_, QCryptographicHash::Sha256).toHex();
    deviceKey_.clear();
    if (keyStore_ == KeyStore::DataFolder)
        for (const auto& [server, key] : keptKeys())
            if (server == keyedFor_)
                deviceKey_ = key;
    return trustedCertificates_.contains("-----BEGIN CERTIFICATE-----");
}

void HttpsTransport::keepDeviceKey(const QByteArray& key, std::function<void()> kept) {
    if (!isPlainKey(key) || key == deviceKey_ || keyStore_ != KeyStore::DataFolder) {
        if (isPlainKey(key))
            deviceKey_ = key;
        return kept();
    }
    deviceKey_ = key;
    // Waiting for the disk would hold the painting thread up for a frame or more. The reply's handler waits instead,
    // so nothing that follows the reply happens before the key is on the disk.
    keyWriter_->start([this, key, server = keyedFor_, kept = std::move(kept)]() mutable {
        // The keys of other servers stay: each admits this device to its own server alone.
        KeptKeys keys = keptKeys();
        const auto own = std::ranges::find(keys, server, &KeptKeys::value_type::first);
        if (own != keys.end())
            own->second = key;
        else
            keys.append({server, key});
        QByteArrayList lines;
        for (const auto& [keyServer, serversKey] : keys)
            lines << keyServer << serversKey;
        QByteArray file = lines.join('\n');
        const bool written = storage::writeFile(storage::path(Folder::App, deviceKeyFile), file);
        QMetaObject::invokeMethod(
            manager_.get(),
            [written, file = std::move(file), kept = std::move(kept)] {
                // On a full disk the reserve, which belongs to this thread, may make room.
                if (!written)
                    storage::write(Folder::App, deviceKeyFile, file);
                kept();
            },
            Qt::QueuedConnection);
    });
}

const QSslConfiguration& HttpsTransport::trustedSecurity() {
    if (!trustedSecurity_) {
        trustedSecurity_ = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
        trustedSecurity_->setCaCertificates(QSslCertificate::fromData(trustedCertificates_));
    }
    return *trustedSecurity_;
}

void HttpsTransport::prepare() {
    if (trustedServer_.isEmpty())
        return;
    if (trustedSecurity_) {
        // The manager keeps the connection for the requests that follow, as long as the server keeps it open.
        manager_->connectToHostEncrypted(trustedOrigin_.host(), static_cast<quint16>(trustedOrigin_.port(443)),
                                         *trustedSecurity_);
        return;
    }
    // Loading the TLS libraries and reading the certificates would hold the painting thread up for a frame. Qt's TLS
    // configuration is reentrant and loads its backend under a lock, so it is made aside and handed back whole.
    if (std::exchange(makingSecurity_, true))
        return;
    securityMaker_->start([this, trust = trustsGiven_, certificates = trustedCertificates_] {
        QSslConfiguration made = QSslConfiguration::defaultConfiguration();
        made.setCaCertificates(QSslCertificate::fromData(certificates));
        QMetaObject::invokeMethod(
            manager_.get(), [this, trust, made] { tookSecurity(trust, made); }, Qt::QueuedConnection);
    });
}

void HttpsTransport::tookSecurity(quint64 trust, const QSslConfiguration& made) {
    if (trust != trustsGiven_)
        return;
    makingSecurity_ = false;
    // A request that went meanwhile made its own, and opened its connection with it.
    if (trustedSecurity_)
        return;
    trustedSecurity_ = std::make_unique<QSslConfiguration>(made);
    prepare();
}

void HttpsTransport::readFromPackage(const QString& file, Handler handler) {
    const quint64 read = ++packageReadsAsked_;
    packageReads_.insert(read, std::move(handler));
    // The handler stays here: only the path goes to the reader, and only the bytes come back.
    packageReader_->start([this, read, path = storage::path(Folder::Package, file)] {
        std::optional<QByteArray> bytes = storage::readFile(path);
        QMetaObject::invokeMethod(
            manager_.get(),
            [this, read, bytes = std::move(bytes)] {
                if (const Handler handler = packageReads_.take(read))
                    handler({bytes.has_value(), bytes.value_or(QByteArray())});
            },
            Qt::QueuedConnection);
    });
}

void HttpsTransport::send(const Request& request, Handler handler) {
    const QUrl url(request.url);
    if (url.scheme() != "https") {
        if (request.method == "GET")
            return readFromPackage(request.url, std::move(handler));
        QMetaObject::invokeMethod(
            manager_.get(), [handler] { handler({}); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    message.setTransferTimeout(silenceLimitMs);
    if (!request.contentType.isEmpty())
        message.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (!request.saveId.isEmpty())
        message.setRawHeader(saveIdHeader, request.saveId);
    if (request.madeAt > 0)
        message.setRawHeader(saveMadeHeader, QByteArray::number(request.madeAt));
    const bool isOwnServer = !trustedServer_.isEmpty() && serverOf(url) == trustedServer_;
    if (isOwnServer) {
        message.setSslConfiguration(trustedSecurity());
        if (!deviceKey_.isEmpty())
            message.setRawHeader(deviceKeyHeader, deviceKey_);
    }

    QNetworkReply* reply = request.method == "GET" ? manager_->get(message) : manager_->post(message, request.body);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > largestReply)
            reply->abort();
    });
    const auto finish = [this, reply, isOwnServer, order = ++sent_, handler = std::move(handler)] {
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        const Reply answer{ok, ok ? reply->readAll() : QByteArray(),
                           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()};
        if (ok && isOwnServer && reply->hasRawHeader(deviceKeyHeader) && order > keySentAs_) {
            keySentAs_ = order;
            return keepDeviceKey(reply->rawHeader(deviceKeyHeader), [handler, answer] { handler(answer); });
        }
        handler(answer);
    };
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(), finish, Qt::QueuedConnection);
}

} // namespace velmora::net
