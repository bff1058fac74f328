#pragma once

#include <QProcess>

#include <functional>

namespace velmora {

/// `velmora-server` as a child process that ends with this object, or with the app however that ends.
class LocalServer {
public:
    /// Gets the server's address, or the empty text and what went wrong.
    using Started = std::function<void(const QString& address, const QString& problem)>;

    LocalServer(QString folder, Started started);
    ~LocalServer();

    QString certificateFile() const { return folder_ + "/cert.pem"; }

private:
    void launch();
    void readAddress();
    void failed();

    QString folder_;
    Started started_;
    QByteArray port_;
    QProcess process_;
};

} // namespace velmora
