#include "shell/sign_in.h"

#include "ane/AirQZShare/qz_share.h"
#include "contracts/student.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"
#include "shell/app_files.h"
#include "shell/rules/markers.h"
#include "shell/shell.h"
#include "shell/user_record.h"
#include "ui/waiting.h"

namespace velmora::shell {
namespace {

/// Empty when there is none that can be used.
QString storedNumber() {
    const QString text = QString::fromUtf8(storage::read(Folder::App, phoneFile).value_or(QByteArray()));
    const QString number = Fields::split(text, wideSeparator)[0];
    return isPhoneNumber(number) ? number : QString();
}

net::Request signInRequest() {
    const bool byTeacher = key::gprefmobilenum() != "none";
    const bool byStudent = key::gprefstudentid() != "none";
    const net::Pair phone{"paytmphone", key::paytmphone};
    const net::Pair teacher{"teacher_id", key::gprefteacherid};
    const net::Pair student{"app_referrer_id", key::gprefstudentid};
    const net::Pair invite{"fb_referstr", key::fb_referstr};
    const net::Pair referrer{"referrer", "vxt"};
    const net::Pairs install{{"internettype", key::internettype},
                             {"versionvar", key::versionvar},
                             {"device_id", key::udevice_id},
                             {"fb_ad_refcode", key::fb_ad_refcode}};
    const net::Pairs person{{"parenttype", key::parenttype},
                            {"cert_name", key::cert_name},
                            {"cert_gender", key::cert_gender},
                            {"hindi_supports", key::hindi_supports}};
    const auto joined = [](std::initializer_list<net::Pairs> parts) {
        net::Pairs pairs;
        for (const net::Pairs& part : parts)
            pairs.insert(pairs.end(), part.begin(), part.end());
        return pairs;
    };

    net::Pairs body = joined({{phone}, install, {teacher, invite, student}, person});
    if (byTeacher)
        body.push_back(referrer);
    const net::Pairs query = byStudent   ? joined({{phone}, install, {invite, student}, person})
                             : byTeacher ? joined({{phone, teacher}, install, {referrer, invite}, person})
                                         : joined({{phone}, install, {invite}, person});
    return net::Form("userlogin_multiple.php", body).withQuery(query).asXml();
}

} // namespace

void SignIn::checkUserInfoOffline() {
    // A number that a link handed over is signing in already, and waits for its code.
    if (!unconfirmedNumber_.isEmpty())
        return;
    if (const QString number = storedNumber(); !number.isEmpty()) {
        key::paytmphone = number;
        return getVariablesPhonePhp();
    }
    if (key::fromfbisteacher())
        return;

    const QString referrer = QZShare::getInstance().getInstallReferrer();
    useReferral(fieldAtMarker(referrer, "vxt-", 0, 1), fieldAtMarker(referrer, "vxt-", 0, 2));
    signInWith(key::gprefmobilenum());
}

void SignIn::askPhoneForNewSignUp() {
    key::updatephonetofb = false;
    waitForTheUser();
    shell_.namengendermc.playFrom(2);
}

void SignIn::signInWith(const QString& number) {
    if (!isPhoneNumber(number)) {
        if (storedNumber().isEmpty())
            askPhoneForNewSignUp();
        return;
    }
    shell_.namengendermc.jumpTo(1);
    key::paytmphone = number;
    if (storedNumber().isEmpty())
        createUserPhoneInfoOffline(number);
    else
        unconfirmedNumber_ = number;
    getVariablesPhonePhp();
}

void SignIn::createUserPhoneInfoOffline(const QString& number) {
    // Written as Save is tapped, so the disk's sync would stop the window; the number is had again by typing it, and
    // the account it names is the server's, so the file waits for the system to put it on the disk. On a full disk
    // it is written as what must last, which may use the room kept in reserve: the sign-in reads it back.
    const QByteArray info = (number + wideSeparator).toUtf8();
    if (!storage::write(Folder::App, phoneFile, info, storage::Sync::Later))
        storage::write(Folder::App, phoneFile, info);
}

void SignIn::getVariablesPhonePhp() {
    if (shell_.state() > 1)
        shell_.jumpTo("un");
    shell_.otpcheckmc.jumpTo(1);
    shell_.loading.setBusy(true);
    shell_.loading.setStatus("Getting Game Play info..");
    askStep(
        signInRequest(), [this](const net::Reply& reply) { return updateVariables(reply); },
        [this] { getVariablesPhonePhp(); });
}

void SignIn::askStep(const net::Request& request, std::function<bool(const net::Reply&)> handler, Action again) {
    // Asked again by Retry, the step still listens to its first ask: the first sound reply of either wins, so a
    // sign-in that made the account on its first ask is not taken for one that found it on the second.
    if (!std::exchange(askingAgain_, false)) {
        step_.restart();
        asked_ = std::make_shared<Asks>();
    }
    retry_ = std::move(again);
    patience_.cancel();
    patience_ = step_.after(stepPatienceMs, [this] { offerRetry(); });
    ++asked_->underWay;
    net::ask(step_, request, [this, asked = asked_, handler = std::move(handler)](const net::Reply& reply) {
        --asked->underWay;
        if (asked->answered)
            return;
        // The handler may go on to the next step, which has a patience of its own.
        Job patience = patience_;
        if (handler(reply)) {
            asked->answered = true;
            return patience.cancel();
        }
        asked->diskFull = asked->diskFull || reply.serverDiskFull();
        // A refusal while another ask of the step is on its way waits for that one.
        if (asked->underWay == 0) {
            patience.cancel();
            offerRetry();
        }
    });
}

void SignIn::offerRetry() {
    picking_ = false;
    // The status said what was under way; it now says what came of it.
    shell_.loading.setStatus("We could not sign you in just now.");
    const QString words = asked_->diskFull ? ui::diskFull("Retry") : "Check the connection, then tap Retry.";
    shell_.loading.offerRetry(words, [this] {
        shell_.loading.setBusy(true);
        askingAgain_ = true;
        retry_();
    });
}

bool SignIn::updateVariables(const net::Reply& reply) {
    picking_ = false;
    shell_.loading.setStatus("Updating info..");
    const Fields record = reply.fields(wideSeparator);
    if (!isSoundUserRecord(record)) {
        shell_.vxtrack("inside_fail");
        return false;
    }

    shell_.vxtrack("inside_success");
    storeUserRecord(record);
    totusers = key::numofusers();
    const bool oneAccount = key::numofusers() <= 1;
    if (oneAccount) {
        key::nsignup = signedUpNow();
        useAccount();
    }
    key::loggedin = true;
    key::tarvinvarsloaded = true;
    key::cer_path = settings().secondBasePath() + "opengraph/images/certificates/" + key::cer_id() + ".jpg";
    shell_.vxtrack("variables_updated");

    if (signedUpNow()) {
        shell_.copyToSdcardAside();
        shell_.notifications.onClick_SLN();
    }
    shell_.stopwatch.stopWatch();
    if (!oneAccount)
        waitForTheUser();
    oneAccount ? confirm() : shell_.playFrom(2);
    return true;
}

void SignIn::userselected(int index) {
    // A second pick waits until the first is answered, so that nothing is asked for the account left behind.
    if (std::exchange(picking_, true))
        return;
    // Whatever the old main module still owes is sent while its own account is in force.
    shell_.dropMainModule();
    useAccountRow(index);
    useAccount();
    confirm();
}

void SignIn::useAccount() {
    key::cur_user_type = key::user_type();
    shell_.setparenttypeShare(key::parenttype() == "none" ? QString() : key::parenttype());
    setCurrentClass(key::class_id());
    if (isTeacher())
        key::teacher_stud_id = key::stud_id();
}

void SignIn::reloadaccounts() {
    keepAccountRow();
    if (totusers <= key::numofusers() && key::numofusers() > 1)
        return shell_.jumpTo("su");
    // By now `paytmphone` may hold a practised student's number, or the payout number.
    key::paytmphone = storedNumber();
    getVariablesPhonePhp();
}

void SignIn::confirm() {
    if (!key::sendotp())
        return confirmed();
    waitForTheUser();
    shell_.otpcheckmc.playFrom(2);
}

void SignIn::waitForTheUser() {
    // Nothing turns under a form, which may wait for a long time.
    shell_.loading.setBusy(false);
}

void SignIn::codeAccepted() {
    // A code works once, and covers all accounts of the phone.
    key::sendotp = false;
    if (!unconfirmedNumber_.isEmpty())
        createUserPhoneInfoOffline(std::exchange(unconfirmedNumber_, {}));
    // Until its code was accepted the device was shown no account; now it may see them.
    if (key::numofusers() < 1)
        return getVariablesPhonePhp();
    confirmed();
}

void SignIn::confirmed() {
    shell_.loading.setBusy(true);
    checkversion();
}

void SignIn::checkversion() {
    askStep(
        versionRequest("checkversion.php"), [this](const net::Reply& reply) { return updateCv(reply); },
        [this] { checkversion(); });
}

bool SignIn::updateCv(const net::Reply& reply) {
    picking_ = false;
    const Fields answer = reply.fields(",");
    if (!answer.success())
        return false;
    key::version_update = answer[1];
    key::showchatwindow = answer[2];
    key::numofusers() > 1 ? shell_.playFrom("gp") : shell_.playFrom(2);
    return true;
}

void SignIn::checkfbloginphonephp() {
    step_.restart();
    const auto request = net::Form("checkfblogin.php", {{"fb_userid", key::fb_userid}}).alsoInQuery().asXml();
    net::ask(step_, request, [this](const net::Reply& reply) {
        const Fields answer = reply.fields();
        if (!answer.success())
            return;
        if (answer[1] == "yes")
            return signInWith(answer[2]);
        key::updatephonetofb = true;
        waitForTheUser();
        shell_.namengendermc.playFrom(2);
    });
}

void SignIn::create_vxfbuid() {
    key::vxfb_userid = key::fb_userid();
    storage::write(Folder::App, socialIdFile, key::vxfb_userid().toUtf8());
}

} // namespace velmora::shell
