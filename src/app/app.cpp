#include "app/app.h"

#include "native/desktop_native_side.h"
#include "platform/device/device.h"
#include "platform/modules/modules.h"
#include "platform/settings.h"
#include "registry/global_var_container.h"
#include "shell/shell.h"
#include "ui/kit.h"

namespace velmora {

App::App(Options options, net::HttpsTransport& https, net::Transport& transport)
    : options_(std::move(options)), https_(https), dispatcher_(transport) {
    GlobalVarContainer::vars.clear();
    modules::useTrust(modules::builtInTrust());
    device().link = options_.link;
    device().installReferrer = options_.referrer;

    dispatcher_.watchKept([this](const net::KeptSaves& saves) {
        if (notice_)
            notice_->tell(saves);
        else
            untold_ = saves;
    });

    // The first frame does not wait for the server.
    stage_.root().add<ui::Backdrop>(ui::Day).add<ui::Badge>("tiger-face", around({400, 200}, 150, 150));
}

void App::connect(std::function<void(const QString&)> connected) {
    const auto useServer = [this, connected](const QString& address, const QString& certificate) {
        settings().host = settings().secondHost = address;
        const bool trusted = certificate.isEmpty() || https_.trust(address, certificate);
        connected(trusted ? QString() : certificate + " holds no certificate.");
    };
    if (!options_.host.isEmpty())
        return useServer(options_.host, options_.certificate);

    const auto started = [this, connected, useServer](const QString& address, const QString& problem) {
        problem.isEmpty() ? useServer(address, server_->certificateFile()) : connected(problem);
    };
    server_ = std::make_unique<LocalServer>(options_.data + "/server", started);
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
}

} // namespace velmora
