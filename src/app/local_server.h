#pragma once

#include "platform/net/transport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>

#include <functional>
#include <memory>

namespace velmora {

/// `velmora-server` as a child process that ends with this object, or with the app however that ends. A server that
/// ends after start-up is started again on the same port, and so is one that stops answering: it is asked how it is
/// every few seconds, and one that has not answered for `silentMs` is ended and replaced.
class LocalServer {
public:
    enum class Trouble {
        None,
        /// The server left its database as it was, since it is damaged; starting with `setAside` begins afresh.
        DamagedDatabase,
        CannotStart,
    };

    /// Gets the server's address, or the empty text, the trouble and what the server said of it.
    using Started = std::function<void(const QString& address, Trouble trouble, const QString& said)>;
    /// After start-up: whether a server is there again on the same port after one ended, and if not, why.
    using Restarted = std::function<void(bool isThere, const QString& said)>;

    LocalServer(QString folder, Started started, Restarted restarted = {}, bool setAside = false);
    ~LocalServer();

    QString certificateFile() const { return folder_ + "/cert.pem"; }

    /// How long the server may leave its health request unanswered before it is taken for hung.
    static constexpr int silentMs = 15'000;
    /// The most of the server's standard error that is kept: the end of it, which says why it ended.
    static constexpr qsizetype keptErrorBytes = 8192;

    /// The end of what the server running now, or the last one, wrote to its standard error.
    QByteArray errorTail() const { return errors_; }

private:
    void launch();
    void readAddress();
    void readErrors();
    void ended();
    QString said();
    void startWatching(const QString& address);
    void checkHealth();

    QString folder_;
    Started started_;
    Restarted restarted_;
    bool setAside_;
    QByteArray port_;
    /// The process running now has said where it listens.
    bool listening_ = false;
    /// A server started by hand answers on the port.
    bool pickedUp_ = false;
    /// Starting again after start-up, how many times in a row it failed.
    int failedRestarts_ = 0;
    /// Restarts since a server last ran steadily, which the wait before the next one grows with.
    int restarts_ = 0;
    QElapsedTimer listeningFor_;
    QByteArray errors_;
    /// Asks the server how it is, with a transport of its own that no screen's requests wait behind.
    std::unique_ptr<net::HttpsTransport> health_;
    QTimer healthTimer_;
    QElapsedTimer sinceHeard_;
    QElapsedTimer sinceChecked_;
    QString healthUrl_;
    bool healthAsked_ = false;
    int healthRound_ = 0;
    QProcess process_;
};

} // namespace velmora
