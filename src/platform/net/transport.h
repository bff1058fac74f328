#pragma once

#include "platform/net/request.h"

#include <QHash>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QSslConfiguration;
class QThreadPool;

namespace velmora::net {

/// Carries requests. It answers each exactly once, and never from within `send`.
class Transport {
public:
    virtual ~Transport() = default;
    virtual void send(const Request& request, Handler handler) = 0;
    /// Makes ready what the next request will need, so that it goes at once. Nothing is asked.
    virtual void prepare() {}
};

/// Speaks HTTPS with certificates checked. A GET whose address is a plain path reads that file of the package, on a
/// thread of its own, one file after another, and answers on the thread that asked.
///
/// The server that it trusts by its own certificate is the app's own. That server may give the device a key, which
/// is kept in the app's folder and shown with every request to that server, and to no other. The keys of the other
/// servers that it has trusted stay kept beside it, each for its own server.
class HttpsTransport final : public Transport {
public:
    /// Where the device key lives: in the app's folder, or, for another device that a test plays, only in memory.
    enum class KeyStore { DataFolder, Memory };

    explicit HttpsTransport(KeyStore keyStore = KeyStore::DataFolder);
    ~HttpsTransport() override;

    /// Trusts the certificates in a PEM file for one server, "https://name[:port]", and for no other.
    bool trust(const QString& server, const QString& certificateFile);

    void send(const Request& request, Handler handler) override;
    /// Starts TLS on a thread of its own and then opens a connection to the app's own server, which the next request
    /// to it takes. A request sent before TLS is ready starts it itself, as it would without this.
    void prepare() override;

private:
    /// Trusts the own server's certificates alone; the first call starts TLS, which takes a while.
    const QSslConfiguration& trustedSecurity();
    /// Takes in the TLS made aside for the trust given as `trust`, and opens the connection that `prepare` asked for.
    void tookSecurity(quint64 trust, const QSslConfiguration& made);
    void readFromPackage(const QString& file, Handler handler);

    /// Takes a key that the own server gave. Its file is written aside, as it waits for the disk; `kept` runs on this
    /// thread once it is written, or at once when nothing is to be written.
    void keepDeviceKey(const QByteArray& key, std::function<void()> kept);

    KeyStore keyStore_;
    std::unique_ptr<QNetworkAccessManager> manager_;
    QString trustedServer_;
    QUrl trustedOrigin_;
    QByteArray trustedCertificates_;
    /// Trusts those alone. It is made once, at the first request, since reading the certificates is a good part of a
    /// request's cost.
    std::unique_ptr<QSslConfiguration> trustedSecurity_;
    /// Counts the trusts given, so that TLS made aside for one that has changed since is let go.
    quint64 trustsGiven_ = 0;
    bool makingSecurity_ = false;
    /// What the key was given for: the trusted certificates' digest. A key of any other server is not shown.
    QByteArray keyedFor_;
    QByteArray deviceKey_;
    /// Requests are numbered as they are sent. A key comes in a reply to one of them, and one in a late reply to a
    /// request sent before gives way to it: the server made it first, and may have retired it since.
    quint64 sent_ = 0;
    quint64 keySentAs_ = 0;
    /// The handlers of the package files being read, by the number of their read. They stay on this thread.
    QHash<quint64, Handler> packageReads_;
    quint64 packageReadsAsked_ = 0;
    /// Declared last, so that they are ended, and wait for what they run, while the rest is still whole.
    std::unique_ptr<QThreadPool> securityMaker_;
    std::unique_ptr<QThreadPool> packageReader_;
    /// Writes the kept keys' file, one write after another, so a later key is never overwritten by an earlier one.
    std::unique_ptr<QThreadPool> keyWriter_;
};

} // namespace velmora::net
