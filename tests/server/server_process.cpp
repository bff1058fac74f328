#include "server/server_process.h"

#include <csignal>

namespace velmora::server {

ServerProcess::ServerProcess(QString data, const QStringList& arguments, const QString& program)
    : data_(std::move(data)) {
    // A client may write to a server that has just been killed.
    std::signal(SIGPIPE, SIG_IGN);
    process_.start(program.isEmpty() ? QString(SERVER_PROGRAM) : program, QStringList{"--data", data_} + arguments);
    while (!process_.canReadLine() && process_.waitForReadyRead()) {
    }
    const QByteArray opening = "listening https://127.0.0.1:";
    if (const QByteArray line = process_.readLine(); line.startsWith(opening))
        port_ = line.mid(opening.size()).trimmed().toInt();
}

ServerProcess::~ServerProcess() {
    process_.kill();
    process_.waitForFinished();
}

std::unique_ptr<httplib::SSLClient> ServerProcess::client(const std::string& key) const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port_);
    client->set_ca_cert_path((data_ + "/cert.pem").toStdString());
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
    client->set_url_encode(false);
    client->set_read_timeout(60);
    if (!key.empty())
        client->set_default_headers({{deviceKeyHeader, key}});
    return client;
}

QString postForm(httplib::SSLClient& client, const std::string& endpoint, const QString& form, std::string* key) {
    const auto result = client.Post("/velmora/" + endpoint, form.toStdString(), "text/xml");
    if (result && result->has_header(deviceKeyHeader)) {
        client.set_default_headers({{deviceKeyHeader, result->get_header_value(deviceKeyHeader)}});
        if (key)
            *key = result->get_header_value(deviceKeyHeader);
    }
    return result ? QString::fromStdString(result->body) : QString();
}

} // namespace velmora::server
