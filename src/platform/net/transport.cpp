#include "platform/net/transport.h"

#include "platform/storage/storage.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSslConfiguration>

namespace velmora::net {
namespace {

constexpr qint64 largestReply = 256 * 1024 * 1024;

QString serverOf(const QUrl& url) {
    return url.host() + ':' + QString::number(url.port(443));
}

Reply fromPackage(const QString& file) {
    const auto bytes = storage::read(Folder::Package, file);
    return {bytes.has_value(), bytes.value_or(QByteArray())};
}

} // namespace

HttpsTransport::HttpsTransport() : manager_(std::make_unique<QNetworkAccessManager>()) {
    manager_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

HttpsTransport::~HttpsTransport() = default;

bool HttpsTransport::trust(const QString& server, const QString& certificateFile) {
    trustedServer_ = serverOf(server);
    trustedCertificates_ = storage::readFile(certificateFile).value_or(QByteArray());
    trustedSecurity_ = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
    trustedSecurity_->setCaCertificates(QSslCertificate::fromData(trustedCertificates_));
    if (QHostAddress(QUrl(server).host()).isLoopback())
        manager_->setProxy(QNetworkProxy::NoProxy);
    return trustedCertificates_.contains("-----BEGIN CERTIFICATE-----");
}

void HttpsTransport::send(const Request& request, Handler handler) {
    const QUrl url(request.url);
    if (url.scheme() != "https") {
        const auto answer = [request, handler] {
            handler(request.method == "GET" ? fromPackage(request.url) : Reply{});
        };
        QMetaObject::invokeMethod(manager_.get(), answer, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest message(url);
    message.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!request.contentType.isEmpty())
        message.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    if (serverOf(url) == trustedServer_) {
        message.setSslConfiguration(*trustedSecurity_);
    }

    QNetworkReply* reply = request.method == "GET" ? manager_->get(message) : manager_->post(message, request.body);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > largestReply)
            reply->abort();
    });
    const auto finish = [reply, handler = std::move(handler)] {
        reply->deleteLater();
        const bool ok = reply->error() == QNetworkReply::NoError;
        handler({ok, ok ? reply->readAll() : QByteArray(),
                 reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()});
    };
    QObject::connect(reply, &QNetworkReply::finished, manager_.get(), finish, Qt::QueuedConnection);
}

} // namespace velmora::net
