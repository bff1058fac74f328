#pragma once

#include <QProcess>

#include <functional>

namespace velmora {

/// `velmora-server` as a child process that ends with this object, or with the app however that ends. A server that
/// ends after start-up is started again on the same port.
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

private:
    void launch();
    void readAddress();
    void ended();
    QString said();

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
    QProcess process_;
};

} // namespace velmora
