#pragma once

#include <QProcess>
#include <httplib.h>

namespace velmora::server {

/// The real `velmora-server`, running until this object ends.
class ServerProcess {
public:
    /// Returns once the server listens or has given up. Without a program, the server of this build.
    explicit ServerProcess(QString data, const QStringList& arguments = {}, const QString& program = {});
    ~ServerProcess();

    /// 0 when the server did not start.
    int port() const { return port_; }
    QProcess& process() { return process_; }
    /// A client that trusts nothing but the server's own certificate, and shows this device key.
    std::unique_ptr<httplib::SSLClient> client(const std::string& key = {}) const;

private:
    QString data_;
    QProcess process_;
    int port_ = 0;
};

inline constexpr auto deviceKeyHeader = "X-Velmora-Device-Key";

/// The reply to a form; empty when none came. A key that the server gives is shown with the client's later requests,
/// and kept in `key` when there is one.
QString postForm(httplib::SSLClient& client, const std::string& endpoint, const QString& form,
                 std::string* key = nullptr);

} // namespace velmora::server
