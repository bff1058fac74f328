#include "app/local_server.h"

#include "platform/storage/storage.h"

#include <QDir>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace velmora {

LocalServer::LocalServer(QString folder, Started started) : folder_(std::move(folder)), started_(std::move(started)) {
    // The port of the last run is tried first, since the download cache knows pictures by their address.
    port_ = storage::readFile(folder_ + "/port").value_or("0");
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readAddress(); });
    QObject::connect(
        &process_, &QProcess::finished, &process_, [this] { failed(); }, Qt::QueuedConnection);
    QObject::connect(
        &process_, &QProcess::errorOccurred, &process_,
        [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                failed();
        },
        Qt::QueuedConnection);
    launch();
}

LocalServer::~LocalServer() {
    process_.disconnect();
    process_.terminate();
    process_.waitForFinished(3000);
}

void LocalServer::launch() {
    const QString program = QDir::cleanPath(storage::path(Folder::Package) + "/../bin/velmora-server");
    process_.start(program, {"--data", folder_, "--port", port_});
}

void LocalServer::readAddress() {
    if (!started_ || !process_.canReadLine())
        return;
    const QString address = QString::fromUtf8(process_.readLine()).trimmed().section(' ', 1);
    storage::writeFile(folder_ + "/port", QByteArray::number(QUrl(address).port()));
    std::exchange(started_, {})(address, {});
}

void LocalServer::failed() {
    if (!started_)
        return;
    const QString said = QString::fromUtf8(process_.readAllStandardError()).simplified();
    if (std::exchange(port_, "0") != "0")
        return launch();
    std::exchange(started_, {})({},
                                "The local server cannot start: " + (said.isEmpty() ? process_.errorString() : said));
}

} // namespace velmora
