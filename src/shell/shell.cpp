#include "shell/shell.h"

#include "ane/AirQZShare/qz_share.h"
#include "ane/AirQZTools/qz_tools.h"
#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/sound_library.h"
#include "contracts/student.h"
#include "platform/device/device.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/storage/storage.h"
#include "registry/keys/learning.h"
#include "shell/app_files.h"
#include "shell/defaults.h"
#include "shell/screens/account_list.h"
#include "shell/screens/debug_view.h"
#include "shell/screens/gates.h"
#include "shell/screens/number_forms.h"
#include "shell/screens/profile_card.h"
#include "shell/screens/warm_up_quiz.h"
#include "shell/screens/welcome.h"

namespace velmora::shell {
namespace {

constexpr int accountsState = 4;
constexpr int gatesState = 8;
constexpr int welcomeState = 13;
constexpr int splashState = 105;
constexpr int signingInAgainState = 120;
/// How long the warm-up plays before the child may ask for the main module again.
constexpr int mainModulePatienceMs = 60'000;

void checkKeypress1(DeviceKey pressed) {
    if (pressed == DeviceKey::Back && nativeSide().takeBackKey())
        return;
    if (pressed == DeviceKey::Back && key::backkeypos() != "f" && key::back_key)
        key::back_key->phoneBackClicked();
    key::reloadapp = true;
}

void activateFn() {
    if (mainRootIsHost() && !key::voiceloaded() && !key::wsloaded())
        key::sound_library->play_bg();
}

} // namespace

net::Request versionRequest(const QString& endpoint) {
    return net::Form(endpoint, {{"stud_id", key::stud_id}, {"versionvar", key::versionvar}}).alsoInQuery().asXml();
}

Shell::Shell()
    : isnewsignup(!storage::exists(Folder::App, phoneFile)), mainHolder(add()),
      loading(addNamed<LoadingScreen>("loading")),
      accounts(during(accountsState, accountsState,
                      [this](Layer& layer) {
                          layer.addNamed<userlist_mc_45>("userlist", [this](int index) { signIn.userselected(index); });
                      })),
      namengendermc(addNamed<namengendermc_27>(
          "signup", [this](const QString& number) { signIn.signInWith(number); }, [this] { getReadyForSignIn(); })),
      otpcheckmc(addNamed<otpcheckmc_39>(
          "otpcheckmc", [this] { signIn.codeAccepted(); }, [this] { signIn.askPhoneForNewSignUp(); })),
      maintenance_mc(addNamed<maintenance_mc_58>("maintenance_mc")),
      v_upgrade_mc(addNamed<v_upgrade_mc_55>("v_upgrade_mc")),
      welcomevertmc(addNamed<welcomevertmc_85>("welcomevertmc")),
      tsv(addNamed<teachrsCntrnameQZ_mcv_102>("tsv", [this] { playFrom("pl"); })),
      wappimg(addNamed<dynamic_wapp_share_img_mc_74>("wappimg")) {
    label("su", accountsState);
    label("gp", 5);
    label("fo", 9);
    label("pl", 106);
    label("un", signingInAgainState);
    addNamed<bmc_24>("bmc", blog);
    stopwatch.onReading = [this] { loading.setTime(stopwatch.loadingtime()); };

    // The loading screen lies over the main module until the welcome has covered it, and again for a new sign-in.
    for (const auto& [first, last] : {std::pair{1, welcomeState}, {signingInAgainState, signingInAgainState}})
        during(first, last, [this](Layer& layer) {
            loading.jumpTo(2);
            layer.onEnd(loading.life().guard([this] { loading.jumpTo(1); }));
        });
    during(welcomeState, running - 1, [this](Layer& layer) {
        layer.onEnd(life().guard([this] {
            welcomevertmc.jumpTo(1);
            tsv.jumpTo(1);
        }));
    });

    at(1, [this] { setUp(); });
    at(3, [this] { key::numofusers() > 1 ? jumpTo("su") : playFrom("gp"); });
    stopAt("su", [] {
        key::fromsu = true;
        key::backkeypos = "exitapp";
        // The old main module lies under the list until a pick replaces it: it must not go on and take the back key.
        moveMainRoot(root::levs);
    });
    at(7, [this] {
        net::send(versionRequest("update_version.php"));
        vxtrack("version_sended");
        attrack("version_sended");
        getShareImgPath();
    });
    stopAt(gatesState, [this] { passGates(); });
    at(10, [this] { sendscorentime(); });
    at(welcomeState, [this] { welcome(); });
    stopAt(splashState, [this] {
        const bool hasCentre = (isTeacher() || isTuitionStudent()) && !key::tutionname.isUnset();
        hasCentre ? tsv.playFrom(2) : playFrom("pl");
    });
    at(107, [this] { handOver(); });
    // The steps between a sign-in and the welcome show nothing of their own, so the shell goes through them at once
    // rather than one a beat: each still runs in its turn, and only the welcome plays at the clip's pace.
    for (const int step : {2, 5, 6, 7, 9, 10, 11, 12})
        at(step, [this, step] { playFrom(step + 1); });
    stopAt(running);
    stopAt("un", [this] {
        maintenance_mc.jumpTo(1);
        v_upgrade_mc.jumpTo(1);
        dropMainModule();
    });
}

void Shell::setUp() {
    key::main_tarvin = this;
    key::tarvin = this;
    writeDefaults();

    QZShare& share = QZShare::getInstance();
    share.init();
    blog("volume : " + QString::number(share.getVolume()));
    share.setVolume(1);
    events_.listen();
    QZTools::getInstance().init();
    key::fb_ad_refcode = share.getInstallReferrer();
    key::udevice_id = share.getUniquePsuedoId();
    links_.readInstallReferrer();

    device().keepAwake();
    listenToDevice();
    stopwatch.startWatch();
    notifications.initPush();
    notifications.onClick_SLN();
    // A moment later, so that the link the app was opened with is read before the phone step.
    life().after(0, [this] { internetconnection(); });
}

void Shell::listenToDevice() {
    listening_.restart();
    device().keyPressed.listen(listening_, checkKeypress1);
    device().activated.listen(listening_, activateFn);
    device().deactivated.listen(listening_, sound::stopAll);
    device().invoked.listen(listening_, [this](const QString& link) {
        links_.onInvoke(link);
        notifications.onInvokeApp(link);
    });
}

void Shell::internetconnection() {
    const QStringList events{"no_net", "wifi_net", "2g_net", "3g_net", "4g_net"};
    constexpr int slow = 2;
    loading.setStatus("Checking for internet connection..");
    const int reported = QZTools::getInstance().isInternetConnected();
    const int code = reported > 0 && reported < events.size() ? reported : 0;
    key::internettype = code;
    tracking.fbtrack(events[code]);
    blog("connection : " + events[code]);

    if (code == 0) {
        loading.setMessage("NO INTERNET CONNECTION");
        return loading.offerRetryAfterConnecting([this] { internetconnection(); });
    }
    if (code == slow)
        loading.setStatus("You have slow internet connection.");
    loading.setMessage(code == slow ? "You have slow internet connection. You may experience sluggish performance."
                                    : "");
    loading.setBusy(true);
    social_.proceedSocialNetwork();
}

void Shell::getReadyForSignIn() {
    // While the number is typed, what the sign-in and the first screens after it need is made ready: the connection to
    // the server, the main module's check, the sound stack for the tap on Save. What is asked stays as it was.
    net::prepare();
    modules::prepare(QString("velmora_main") + modules::extension);
    sound::prepare();
}

void Shell::passGates() {
    key::fromsu = false;
    key::backkeypos = "none";
    if (key::fbpermition() == "no")
        postimgforpermissions();

    loading.setBusy(false);
    if (key::maintenance())
        maintenance_mc.playFrom(2);
    else if (key::version_update())
        v_upgrade_mc.playFrom(2);
    else
        loadmain(QString("velmora_main") + modules::extension);
}

void Shell::dropMainModule() {
    account_.restart();
    mainHolder.clear();
    key::base = nullptr;
    sound::stopAll();
}

void Shell::loadmain(const QString& file) {
    attrack("loadmain_called");
    dropMainModule();
    // Asked again, the module is on its way: the way to ask once more goes at once, so it cannot throw that one away.
    loading.setBusy(true);
    loading.showQuiz(std::make_unique<WarmUpQuiz>([this] { addscore(); }));
    // A module that has not come in a minute may never come: the child may ask again, and it may still come.
    Job patience = account_.after(mainModulePatienceMs, [this, file] { offerToLoadAgain(file); });
    modules::load<MainRoot>(account_, file, mainHolder, [this, file, patience](MainRoot* main) mutable {
        patience.cancel();
        stopwatch.stopWatch();
        if (!main)
            return offerToLoadAgain(file);
        vxtrack("main_loaded");
        attrack("main_loaded");
        main->init(*this);
        key::base = dynamic_cast<QuestionHost*>(main);
        playFrom("fo");
    });
}

void Shell::offerToLoadAgain(const QString& file) {
    // Without the main module the warm-up would go on for ever: the loading screen comes back with a way on.
    loading.jumpTo(1);
    loading.jumpTo(2);
    loading.offerRetryAfterConnecting([this, file] { loadmain(file); });
}

void Shell::addscore() {
    loading.setScore("Score : " + QString::number(++warmupscore));
}

void Shell::sendscorentime() {
    const net::Pairs pairs{
        {"stud_id", key::stud_id}, {"warmupscore", warmupscore}, {"loadingtime", stopwatch.loadingtime()}};
    net::send(net::Form("save_loading_time_n_score.php", pairs).alsoInQuery().asXml());
    vxtrack("time_sended");
}

void Shell::welcome() {
    welcomevertmc.playFrom(2);
    wappimg.forgetPicture();
    if (!signedUpNow())
        wappimg.getpropic(account_);
}

void Shell::handOver() {
    getStudInfoFn();
    getProfileImage();
    notifications.sendTokenId();
    attrack("welcome_screen_ended");
    welcomevertmc.jumpTo(1);
    tsv.jumpTo(1);
    if (key::main_base)
        signedUpNow() ? key::main_base->showTarvin() : key::main_base->checkforlock();
}

void Shell::getStudInfoFn() {
    net::ask(account_, studentDetailsRequest(), [asked = key::stud_id()](const net::Reply& reply) {
        if (key::stud_id() == asked)
            storeStudentDetails(reply);
    });
}

void Shell::getProfileImage() {
    const net::Pairs pairs{
        {"stud_id", key::stud_id}, {"signup", key::signup}, {"ipcountry", key::ipcountry}, {"mobile", "true"}};
    net::ask(account_, net::Form("bgprocess_ajax.php", pairs).alsoInQuery().asXml(), [this](const net::Reply& reply) {
        if (const Fields answer = reply.fields("^-^"); answer.success())
            key::showUpgrade = answer[3];
        notifications.sendTokenId();
    });
}

void Shell::onAppExitFn() {
    if (!key::pinning()) {
        key::reloadapp = true;
        QZShare::getInstance().restoreVolume();
        device().exit();
    } else if (!key::fromsu()) {
        moveMainRoot(root::sc);
    }
}

void Shell::create_subfile() {
    storage::write(Folder::App, subjectsSeenFile, "old");
}

} // namespace velmora::shell
