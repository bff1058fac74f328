#pragma once

#include <QProcess>
#include <httplib.h>
#include <openssl/ssl.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace velmora::server {

/// The real `velmora-server`, running until this object ends.
class ServerProcess {
public:
    /// Returns once the server listens or has given up. Without a program, the server of this build. `inChild` runs
    /// in the new process before the program starts, to set its limits.
    explicit ServerProcess(QString data, const QStringList& arguments = {}, const QString& program = {},
                           const std::function<void()>& inChild = {});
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

/// A TLS connection to a server on the loopback address, spoken to byte by byte; closed when it cannot be made. Its
/// reads wait ten seconds at most.
class WireConnection {
public:
    /// A receive buffer of `receiveBuffer` bytes, when given, makes a reader that takes little at a time.
    WireConnection(SSL_CTX* context, int port, int receiveBuffer = 0);
    ~WireConnection();
    WireConnection(const WireConnection&) = delete;
    WireConnection& operator=(const WireConnection&) = delete;

    bool isOpen() const { return tls_ != nullptr; }
    int socket() const { return socket_; }
    /// Whether the server has closed it: it has sent something while nothing was asked.
    bool isClosedByServer() const;
    bool send(const std::string& bytes);
    /// Reads an answer whose body ends with these words, and says whether its status is 200.
    bool answered(const std::string& ending);
    /// Reads one whole answer of known length, and gives its status line and its body; nothing when none came.
    std::optional<std::pair<std::string, std::string>> answer();
    void close();

private:
    int socket_ = -1;
    SSL* tls_ = nullptr;
    std::string unread_;
};

inline constexpr auto deviceKeyHeader = "X-Velmora-Device-Key";

/// The reply to a form; empty when none came. A key that the server gives is shown with the client's later requests,
/// and kept in `key` when there is one.
QString postForm(httplib::SSLClient& client, const std::string& endpoint, const QString& form,
                 std::string* key = nullptr);

} // namespace velmora::server
