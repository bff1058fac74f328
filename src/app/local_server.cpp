#include "app/local_server.h"

#include "platform/storage/storage.h"

#include <QDir>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/prctl.h>

namespace velmora {
namespace {

/// The server's exit code for a damaged database that it left as it was.
constexpr int damagedDatabase = 3;
/// A server that cannot start again is tried again after this long, and the wait doubles up to a minute.
constexpr int firstRestartWaitMs = 2000;
constexpr int lastRestartWaitMs = 60'000;

} // namespace

LocalServer::LocalServer(QString folder, Started started, Restarted restarted, bool setAside)
    : folder_(std::move(folder)), started_(std::move(started)), restarted_(std::move(restarted)), setAside_(setAside) {
    // The port of the last run is tried first, since the download cache knows pictures by their address.
    port_ = storage::readFile(folder_ + "/port").value_or("0");
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readAddress(); });
    QObject::connect(
        &process_, &QProcess::finished, &process_, [this] { ended(); }, Qt::QueuedConnection);
    QObject::connect(
        &process_, &QProcess::errorOccurred, &process_,
        [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                ended();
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
    QStringList arguments{"--data", folder_, "--port", port_};
    if (setAside_)
        arguments << "--set-aside";
    process_.start(program, arguments);
}

QString LocalServer::said() {
    const QString words = QString::fromUtf8(process_.readAllStandardError()).simplified();
    return words.isEmpty() ? process_.errorString() : words;
}

void LocalServer::readAddress() {
    if (!process_.canReadLine())
        return;
    const QString address = QString::fromUtf8(process_.readLine()).trimmed().section(' ', 1);
    listening_ = true;
    if (!started_) {
        // Started again after start-up, on the same port.
        failedRestarts_ = 0;
        pickedUp_ = false;
        if (restarted_)
            restarted_(true, {});
        return;
    }
    // A damaged database is kept aside once, on request, and never again unasked.
    setAside_ = false;
    port_ = QByteArray::number(QUrl(address).port());
    storage::writeFile(folder_ + "/port", port_);
    std::exchange(started_, {})(address, Trouble::None, {});
}

void LocalServer::ended() {
    if (process_.state() != QProcess::NotRunning)
        return;
    const bool isDamaged = process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == damagedDatabase;
    if (started_) {
        const QString words = said();
        if (isDamaged)
            return std::exchange(started_, {})({}, Trouble::DamagedDatabase, words);
        if (std::exchange(port_, "0") != "0")
            return launch();
        return std::exchange(started_, {})({}, Trouble::CannotStart, "The local server cannot start: " + words);
    }

    // After start-up the app knows the server by its port: one that ends is started again there at once.
    if (std::exchange(listening_, false))
        return launch();
    const QString words = said();
    if (words.contains("in use")) {
        // A server started by hand holds the port, and answers in its place. Should it end, this one starts again.
        failedRestarts_ = 0;
        if (!std::exchange(pickedUp_, true) && restarted_)
            restarted_(true, {});
    } else if (++failedRestarts_ == 1 && restarted_) {
        pickedUp_ = false;
        restarted_(false, words);
    }
    const int wait =
        pickedUp_ ? lastRestartWaitMs : std::min(firstRestartWaitMs << std::min(failedRestarts_, 5), lastRestartWaitMs);
    QTimer::singleShot(wait, &process_, [this] { launch(); });
}

} // namespace velmora
