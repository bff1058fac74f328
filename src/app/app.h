#pragma once

#include "app/local_server.h"
#include "app/options.h"
#include "app/save_notice.h"
#include "platform/display/stage.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"

namespace velmora {

/// One run of the app, in a window or under the driver. The clock, the device and the data folder must already be in
/// use.
class App {
public:
    /// Requests go through `transport`, which in the end must hand them to `https`.
    App(Options options, net::HttpsTransport& https, net::Transport& transport);

    /// Starts the local server unless a host was given. `connected` gets the empty text, or what went wrong.
    void connect(std::function<void(const QString& problem)> connected);
    /// Puts the shell on the stage.
    void start();
    /// Takes everything off the stage, which may send last saves.
    void close();

    Stage& stage() { return stage_; }
    bool hasSavesUnderWay() const { return dispatcher_.hasSavesUnderWay(); }

private:
    Options options_;
    net::HttpsTransport& https_;
    std::unique_ptr<LocalServer> server_;
    net::Dispatcher dispatcher_;
    Stage stage_;
    Ref<SaveNotice> notice_;
    /// What the saves last had to tell, while no notice was on the stage.
    std::optional<net::KeptSaves> untold_;
};

} // namespace velmora
