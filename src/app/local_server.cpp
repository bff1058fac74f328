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
/// A server that ran this long before it ended did not end for what it meets at its start: the wait begins again.
constexpr int steadyMs = 60'000;
/// How often the server is asked how it is.
constexpr int healthEveryMs = 3000;

} // namespace

LocalServer::LocalServer(QString folder, Started started, Restarted restarted, bool setAside)
    : folder_(std::move(folder)), started_(std::move(started)), restarted_(std::move(restarted)), setAside_(setAside) {
    // The port of the last run is tried first, since the download cache knows pictures by their address.
    port_ = storage::readFile(folder_ + "/port").value_or("0");
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QObject::connect(&process_, &QProcess::readyReadStandardOutput, [this] { readAddress(); });
    // Read as it comes, so that a server that writes a line for each failure holds no more of the app's memory than
    // its tail.
    QObject::connect(&process_, &QProcess::readyReadStandardError, [this] { readErrors(); });
    healthTimer_.setInterval(healthEveryMs);
    QObject::connect(&healthTimer_, &QTimer::timeout, [this] { checkHealth(); });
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
    healthTimer_.stop();
    process_.disconnect();
    process_.terminate();
    process_.waitForFinished(3000);
}

void LocalServer::launch() {
    const QString program = QDir::cleanPath(storage::path(Folder::Package) + "/../bin/velmora-server");
    QStringList arguments{"--data", folder_, "--port", port_};
    if (setAside_)
        arguments << "--set-aside";
    errors_.clear();
    process_.start(program, arguments);
}

void LocalServer::readErrors() {
    errors_ += process_.readAllStandardError();
    if (errors_.size() <= keptErrorBytes)
        return;
    errors_.remove(0, errors_.size() - keptErrorBytes);
    // From the first whole line on.
    if (const qsizetype lineEnd = errors_.indexOf('\n'); lineEnd >= 0 && lineEnd + 1 < errors_.size())
        errors_.remove(0, lineEnd + 1);
}

QString LocalServer::said() {
    readErrors();
    const QString words = QString::fromUtf8(errors_).simplified();
    return words.isEmpty() ? process_.errorString() : words;
}

void LocalServer::startWatching(const QString& address) {
    health_ = std::make_unique<net::HttpsTransport>(net::HttpsTransport::KeyStore::Memory);
    health_->trust(address, certificateFile());
    healthUrl_ = address + "/about";
    healthAsked_ = false;
    sinceHeard_.start();
    sinceChecked_.start();
    healthTimer_.start();
}

void LocalServer::checkHealth() {
    if (!listening_ || process_.state() != QProcess::Running)
        return healthTimer_.stop();
    // A check that comes late finds the app itself held up, not the server: the silence is counted afresh.
    if (sinceChecked_.restart() > 2 * healthEveryMs)
        sinceHeard_.start();
    if (sinceHeard_.elapsed() >= silentMs) {
        // Alive but silent, as when it is stopped or stuck. It is ended first, so that it holds neither the port nor
        // a lock on the database when the next one starts; its end starts the next one, as any end does.
        healthTimer_.stop();
        process_.kill();
        return;
    }
    if (std::exchange(healthAsked_, true))
        return;
    health_->send({"GET", healthUrl_}, [this, round = healthRound_](const net::Reply& reply) {
        if (round != healthRound_)
            return;
        healthAsked_ = false;
        if (reply.status > 0)
            sinceHeard_.start();
    });
}

void LocalServer::readAddress() {
    if (!process_.canReadLine())
        return;
    const QString address = QString::fromUtf8(process_.readLine()).trimmed().section(' ', 1);
    listening_ = true;
    listeningFor_.start();
    startWatching(address);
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
    healthTimer_.stop();
    ++healthRound_;
    const bool isDamaged = process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == damagedDatabase;
    if (started_) {
        const QString words = said();
        if (isDamaged)
            return std::exchange(started_, {})({}, Trouble::DamagedDatabase, words);
        if (std::exchange(port_, "0") != "0")
            return launch();
        return std::exchange(started_, {})({}, Trouble::CannotStart, "The local server cannot start: " + words);
    }

    // After start-up the app knows the server by its port: one that ends is started again there, after a wait that
    // grows while servers keep ending soon after they start, however far each got.
    const bool wasListening = std::exchange(listening_, false);
    if (wasListening && listeningFor_.elapsed() >= steadyMs)
        restarts_ = 0;
    const QString words = said();
    if (wasListening) {
        // It was there until now: the next one is told of when it listens.
    } else if (words.contains("in use")) {
        // A server started by hand holds the port, and answers in its place. Should it end, this one starts again.
        failedRestarts_ = 0;
        if (!std::exchange(pickedUp_, true) && restarted_)
            restarted_(true, {});
    } else if (++failedRestarts_ == 1 && restarted_) {
        pickedUp_ = false;
        restarted_(false, words);
    }
    const int wait =
        pickedUp_ ? lastRestartWaitMs : std::min(firstRestartWaitMs << std::min(restarts_, 5), lastRestartWaitMs);
    ++restarts_;
    QTimer::singleShot(wait, &process_, [this] { launch(); });
}

} // namespace velmora
