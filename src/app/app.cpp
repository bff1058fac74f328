#include "app/app.h"

#include "app/trouble_window.h"
#include "native/desktop_native_side.h"
#include "platform/device/device.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/global_var_container.h"
#include "shell/shell.h"
#include "ui/kit.h"

#include <QDir>
#include <QLocalSocket>

namespace velmora {

App::App(Options options, net::HttpsTransport& https, net::Transport& transport)
    : options_(std::move(options)), https_(https), dispatcher_(transport) {
    GlobalVarContainer::vars.clear();
    modules::useTrust(modules::builtInTrust());
    device().link = options_.link;
    device().installReferrer = options_.referrer;
    dispatcher_.watchKept([this](const net::KeptSaves& saves) { say(saves); });
    showFirstFrame();
}

void App::showFirstFrame() {
    // The first frame does not wait for the server.
    stage_.root().clear();
    stage_.root().add<ui::Backdrop>(ui::Day).add<ui::Badge>("tiger-face", around({400, 200}, 150, 150));
}

void App::connect(std::function<void(const QString&)> connected) {
    connected_ = std::move(connected);
    connecting_ = true;
    // Taking up the data folder and starting the server take a while: the first frame is painted before them.
    stage_.afterFirstFrame([this] { tryToConnect(false); });
}

void App::tryToConnect(bool setAside) {
    if (std::exchange(inTrouble_, false))
        showFirstFrame();
    connecting_ = true;
    if (!storage::useDataFolder(options_.data))
        return showTrouble(Trouble::UnwritableFolder, {});
    if (!holdFolder())
        return showTrouble(Trouble::AlreadyOpen, {});
    dispatcher_.takeUpKept();
    if (!options_.host.isEmpty())
        return useServer(options_.host, options_.certificate);

    const auto started = [this](const QString& address, LocalServer::Trouble trouble, const QString& said) {
        switch (trouble) {
        case LocalServer::Trouble::None:
            return useServer(address, server_->certificateFile());
        case LocalServer::Trouble::DamagedDatabase:
            return showTrouble(Trouble::DamagedDatabase, said);
        case LocalServer::Trouble::CannotStart:
            return showTrouble(Trouble::ServerCannotStart, said);
        }
    };
    const auto restarted = [this](bool isThere, const QString&) {
        if (isThere)
            return dispatcher_.retryNow();
        if (notice_)
            notice_->say("Velmora cannot save just now. Please keep it open while it tries again.", false);
    };
    server_.reset();
    server_ = std::make_unique<LocalServer>(options_.data + "/server", started, restarted, setAside);
}

bool App::holdFolder() {
    if (lock_ && lock_->isLocked())
        return true;
    const QString folder = QDir::cleanPath(QDir(options_.data).absolutePath());
    const QString socket = folder + "/velmora.socket";
    lock_ = std::make_unique<QLockFile>(folder + "/velmora.lock");
    // A lock whose app has ended is taken over, however young it is.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        // The app that holds the folder is asked to come to the front.
        QLocalSocket asking;
        asking.connectToServer(socket);
        if (asking.waitForConnected(1000)) {
            asking.write("forward\n");
            asking.waitForBytesWritten(1000);
            asking.disconnectFromServer();
        }
        return false;
    }
    // It names this computer and the app's process: for its owner's eyes alone, as everything in the folder.
    QFile::setPermissions(folder + "/velmora.lock", QFile::ReadOwner | QFile::WriteOwner);
    QLocalServer::removeServer(socket);
    forwardRequests_.setSocketOptions(QLocalServer::UserAccessOption);
    forwardRequests_.listen(socket);
    QObject::connect(&forwardRequests_, &QLocalServer::newConnection, &forwardRequests_, [this] {
        while (QLocalSocket* asking = forwardRequests_.nextPendingConnection()) {
            QObject::connect(asking, &QLocalSocket::disconnected, asking, &QObject::deleteLater);
            ++timesAskedForward_;
            stage_.showNormal();
            stage_.raise();
            stage_.activateWindow();
        }
    });
    return true;
}

void App::useServer(const QString& address, const QString& certificate) {
    connecting_ = false;
    settings().host = settings().secondHost = address;
    const bool trusted = certificate.isEmpty() || https_.trust(address, certificate);
    connected_(trusted ? QString() : certificate + " holds no certificate.");
}

void App::showTrouble(Trouble trouble, const QString& said) {
    connecting_ = false;
    inTrouble_ = true;
    stage_.root().clear();
    const auto onward = [this, trouble] { tryToConnect(trouble == Trouble::DamagedDatabase); };
    stage_.root().addNamed<TroubleWindow>(
        "trouble_window", trouble, options_.data, said, [] { device().exit(); }, onward);
}

void App::say(const net::KeptSaves& saves) {
    if (notice_)
        notice_->tell(saves);
    else
        untold_ = saves;
}

void App::start() {
    stage_.root().clear();
    // The native side must exist before the shell starts, and lie on top of it.
    auto& nativeSide = stage_.root().addNamed<native::DesktopNativeSide>("native");
    useNativeSide(nativeSide);
    stage_.root().addNamed<shell::Shell>("shell");
    nativeSide.raise();
    notice_ = stage_.root().addNamed<SaveNotice>("save_notice");
    if (const auto saves = std::exchange(untold_, std::nullopt))
        notice_->tell(*saves);
    device().invoked(options_.link);
}

void App::close() {
    device().closing();
    stage_.root().clear();
    // What the last saves left in the kept file is on the disk before the app goes.
    dispatcher_.finishWrites();
}

} // namespace velmora
