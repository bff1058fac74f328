#pragma once

#include "app/local_server.h"
#include "app/options.h"
#include "app/save_notice.h"
#include "app/trouble_window.h"
#include "platform/display/stage.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"

#include <QLocalServer>
#include <QLockFile>

namespace velmora {

/// One run of the app, in a window or under the driver. The clock and the device must already be in use.
class App {
public:
    /// Requests go through `transport`, which in the end must hand them to `https`.
    App(Options options, net::HttpsTransport& https, net::Transport& transport);

    /// Puts the data folder in use and starts the local server unless a host was given, once the window has painted its
    /// first frame (at once when it is hidden), so that the first frame does not wait for them. `connected` gets the
    /// empty text once the app can start, or a mistake of the command line. What the user can mend, such as a folder
    /// that cannot be written or a damaged database, the app shows in a window of its own, and `connected` waits for
    /// it.
    void connect(std::function<void(const QString& problem)> connected);
    /// Whether a window says what keeps the app from starting.
    bool isInTrouble() const { return inTrouble_; }
    /// Whether the app waits for its server, after `connect` or a way on from a window of trouble.
    bool isConnecting() const { return connecting_; }
    /// Puts the shell on the stage.
    void start();
    /// Takes everything off the stage, which may send last saves.
    void close();

    Stage& stage() { return stage_; }
    bool hasSavesUnderWay() const { return dispatcher_.hasSavesUnderWay(); }
    /// How often a second app on the same data folder asked this one to come to the front.
    int timesAskedForward() const { return timesAskedForward_; }

private:
    /// Holds the data folder for this run alone, and listens for a later app that asks this one to come forward.
    bool holdFolder();

    void tryToConnect(bool setAside);
    void useServer(const QString& address, const QString& certificate);
    void showTrouble(Trouble trouble, const QString& said);
    void showFirstFrame();
    void say(const net::KeptSaves& saves);

    Options options_;
    net::HttpsTransport& https_;
    std::unique_ptr<LocalServer> server_;
    net::Dispatcher dispatcher_;
    Stage stage_;
    std::function<void(const QString&)> connected_;
    bool inTrouble_ = false;
    bool connecting_ = false;
    std::unique_ptr<QLockFile> lock_;
    QLocalServer forwardRequests_;
    int timesAskedForward_ = 0;
    Ref<SaveNotice> notice_;
    /// What the saves last had to tell, while no notice was on the stage.
    std::optional<net::KeptSaves> untold_;
};

} // namespace velmora
