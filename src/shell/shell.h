#pragma once

#include "shell/links.h"
#include "shell/native_events.h"
#include "shell/native_panels.h"
#include "shell/notifications.h"
#include "shell/screens/loading_screen.h"
#include "shell/sharing_services.h"
#include "shell/shell_keys.h"
#include "shell/sign_in.h"
#include "shell/social_bridge.h"
#include "shell/stopwatch.h"
#include "shell/tracking.h"

namespace velmora::shell {

class dynamic_wapp_share_img_mc_74;

/// A request that names the student and the app's version.
net::Request versionRequest(const QString& endpoint);

/// The shell root: the app's first screen. It leads start-up, holds the main module and serves all modules.
class Shell final : public Clip, public NativePanels, public SharingServices {
public:
    /// The state on which start-up is over.
    static constexpr int running = 116;

    Shell();

    void attrack(const QString& event) override { tracking.attrack(event); }
    void vxtrack(const QString& event) override { tracking.vxtrack(event); }
    void updateEventCounts(const QString& trackcode) override { tracking.updateEventCounts(trackcode); }

    void get_teacher_studentdata(const QString& studentId) override { events_.get_teacher_studentdata(studentId); }
    void reloadaccounts() override { signIn.reloadaccounts(); }
    void onAppExitFn() override;
    void create_subfile() override;

    void requestPublishActions() override { social_.requestPublishActions(); }
    void postimgforpermissions() override { social_.postimgforpermissions(); }

    void mlog(const QString& text) override { mainLog_(text); }
    void mtlog(const QString& text) override { blog(text); }
    void voilog(const QString& text) override { voiceLog_(text); }

    void getStudInfoFn();
    void dropMainModule();

    /// Whether the app had never stored a phone number when it started.
    const bool isnewsignup;
    /// What the debug view shows.
    DebugLog blog;

    Node& mainHolder;
    LoadingScreen& loading;
    /// Above the loading screen, on the state "su".
    Layer& accounts;
    Clip& namengendermc;
    Clip& otpcheckmc;

    Tracking tracking;
    Stopwatch stopwatch;
    Notifications notifications;
    SignIn signIn{*this};

private:
    void setUp();
    void listenToDevice();
    void internetconnection();
    void passGates();
    /// Makes ready, while a new user types the number, what the sign-in and the screens after it will need.
    void getReadyForSignIn();
    void loadmain(const QString& file);
    void offerToLoadAgain(const QString& file);
    void addscore();
    void sendscorentime();
    void welcome();
    void handOver();
    void getProfileImage();

    Clip& maintenance_mc;
    Clip& v_upgrade_mc;
    Clip& welcomevertmc;
    Clip& tsv;
    dynamic_wapp_share_img_mc_74& wappimg;

    Links links_{*this};
    SocialBridge social_{*this};
    NativeEvents events_{*this};
    DebugLog mainLog_{"---0--- "};
    DebugLog voiceLog_;
    int warmupscore = 0;
    /// Owns what is asked for the account in force, and ends with its main module.
    Owner account_;
    Owner listening_;
};

} // namespace velmora::shell
