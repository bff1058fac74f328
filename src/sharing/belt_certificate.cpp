/*
 * Runs the belt certificate as one timeline: the belt is celebrated, the certificate unrolls, a
 * missing name is asked for, the sheet is captured, and the buttons wait for a tap before
 * everything is cleared away. Layers tied to ranges of states build the visible parts, while steps
 * at single states stop, jump or resume the play. The methods mostly work by moving to another
 * state, so the numbering of the states is the real control flow. The certificate itself is made
 * in present and used by the later steps through certmc.
 */
#include "sharing/belt_certificate.h"

#include "account/name_form.h"
#include "contracts/back_key.h"
#include "contracts/belts.h"
#include "contracts/level_play.h"
#include "contracts/level_screens.h"
#include "contracts/main_screens.h"
#include "contracts/shell_root.h"
#include "contracts/student.h"
#include "platform/media/sound.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"
#include "sharing/messenger_number_form.h"

namespace velmora {
namespace {

// States 22 to 44 deal with the student's details, 112 to 150 with showing and capturing, 151 to
// 200 with leaving. Their order matters: the name check has to come after the certificate is shown
// and before it is captured.
constexpr int sinfo = 22, gd = 23, dfcex = 24, con = 43, cer = 44;
constexpr int shown = 112, nameCheck = 128, prepared = 130, captured = 150, ex = 151, last = 200;

constexpr QRectF sheetBox = certificate_layout::sheet;
constexpr auto buttonBox = certificate_layout::button;

/// Tells the student that the certificate will not come by messenger.
class certsharemsgmc_806 : public Clip {
public:
    certsharemsgmc_806() {
        label("e", 10);
        during(2, 18, [this](Layer& layer) {
            auto& card = layer.add<ui::Panel>(QRectF(566, 84, 212, 168), ui::paper, 20, 5);
            card.add<Picture>("framed-picture", QRectF(78, 12, 56, 56));
            card.add<Text>("Download your certificate to print it or send it on WhatsApp.", QRectF(12, 72, 188, 84),
                           ui::body(17));
            auto& close = card.add<ui::CloseButton>("close_btn", QRectF(160, 4, 48, 50));
            ui::popIn(card);
            // The message halts at state 9 until it is closed; the tap plays on from "e", state
            // 10, whose step fades the card.
            stopAt(9, [this, &close] { close.onFirstTap([this] { playFrom("e"); }); });
            at("e", [&card] { ui::fadeOut(card, 250); });
        });
    }
};

// Empty unless the user is a teacher or a tuition student and a tuition name is set, which leaves
// that line of the certificate blank.
QString tuitionLine() {
    return (isTeacher() || isTuitionStudent()) && !key::tutionname.isUnset() ? key::tutionname().toUpper() : QString();
}

} // namespace

certificate_mc_785::certificate_mc_785() {
    // "sb" is state 129, one past the name check, so that playing on from it does not run into the
    // check again.
    for (const auto& [name, state] : {std::pair{"sinfo", sinfo},
                                      {"gd", gd},
                                      {"dfcex", dfcex},
                                      {"con", con},
                                      {"cer", cer},
                                      {"sb", nameCheck + 1},
                                      {"ex", ex}})
        label(name, state);

    during(2, last, [](Layer& layer) { ui::fadeIn(layer.add<ui::Backdrop>(ui::Night)); });
    // Ends at 111, just before the certificate arrives at 112, so the belt and the certificate are
    // never up together.
    during(2, shown - 1, [this](Layer& layer) { celebrate(layer); });
    presenting_ = during(shown, last, [this](Layer& layer) { present(layer); });
    during(prepared, last, [this](Layer& layer) { prepare(layer); });
    // The layer lasts beyond the capture, to the final state, because clearAway still has to find
    // its buttons and move them off.
    during(captured, last, [this](Layer& layer) { at(captured, [this, &layer] { captureAndOffer(layer); }); });
    during(nameCheck, nameCheck, [this](Layer& layer) {
        if (!key::cert_name.isUnset())
            return;
        // The timeline waits here for the name form, whose callback showname sets it going again.
        // The form's layer covers this single state and so goes when the play moves on.
        stop();
        layer.addNamed<namengendermc_117>("namengendermc", namengendermc_117::NameAndGender, [this] { showname(); })
            .jumpTo(2);
    });
    waitingForDetails_ = during(sinfo, sinfo, [](Layer& layer) { layer.add<ui::WaitingCover>(); });
    during(2, last, [](Layer& layer) { layer.addNamed<wappnummc_810>("wappnummc"); });

    at(1, [this] { showedit = false; });
    // Plain play leaps from 21 to 43, past the waiting cover and the details form. Those states
    // are for explicit jumps, such as the ones in getStudInfo and checkvars.
    at(sinfo - 1, [this] { playFrom(con); });
    stopAt(sinfo);
    stopAt(gd, [this] { openDetails(); });
    at(dfcex, [this] { closeDetails(); });
    at(cer, [this] { play(); });
    stopAt(captured);
    at(ex, [this] { clearAway(); });
    // Three states after clearAway has sent off the buttons, the certificate follows, 750 to the
    // left in half a second.
    at(154, [this] { presenting_->tween(*certmc, {.x = certmc->x() - 750, .ms = 500}); });
    at(198, [this] { checkTask(); });
    at(last, [this] { finish(); });
    key::certificatemc = this;
}

void certificate_mc_785::getStudInfo() {
    // State 22 is a stop with the waiting cover on it, so the timeline stands still until the
    // reply moves it to "con". The details are stored before that move.
    jumpTo(sinfo);
    net::ask(*waitingForDetails_, studentDetailsRequest(), [this](const net::Reply& reply) {
        storeStudentDetails(reply);
        playFrom(con);
    });
}

void certificate_mc_785::checkvars() {
    const std::array details{key::stud_name, key::cert_gender, key::cert_school, key::cert_state, key::cert_city};
    // One unset detail out of the five is enough: with a name but no city, showedit is true and
    // the play goes to 23, where the form opens. With all five set it goes straight to 44.
    showedit = std::ranges::any_of(details, &TextKey::isUnset);
    playFrom(showedit ? gd : cer);
}

void certificate_mc_785::leaveDetails() {
    mainScreen(Screen::dfc).close();
    // State 24 runs closeDetails and then plays on towards the certificate.
    playFrom(dfcex);
}

/// The details form slides down over the certificate; its save, or the back key, brings the certificate back.
void certificate_mc_785::openDetails() {
    const ScreenHandle form = mainScreen(Screen::dfc);
    // Without a form there is nothing to wait for, so the play goes on to "cer" instead of staying
    // halted at this stop.
    if (!form.clip())
        return playFrom(cer);
    enterBackPosition("cert_details");
    form.open();
    // The form starts one whole stage height above its place and slides down from there;
    // closeDetails puts it back to y 0 whatever point it had reached.
    form.clip()->setY(-stageRect.height());
    form.clip()->life().tween(*form.clip(), {.y = 0, .ms = 600});
}

void certificate_mc_785::closeDetails() {
    // The back position is restored only while it is still the one entered by openDetails, so a
    // position set by another screen in the meantime is left alone.
    if (key::backkeypos == "cert_details")
        restoreBackPosition();
    const ScreenHandle form = mainScreen(Screen::dfc);
    if (!form.clip())
        return;
    form.clip()->life().restart();
    form.clip()->setY(0);
}

void certificate_mc_785::showname() {
    // The name line was first written in present, when no name was known. It has to be rewritten
    // before state 150, or the capture would carry the old line.
    certmc->writeName();
    playFrom("sb");
}

void certificate_mc_785::celebrate(Layer& layer) {
    constexpr QPointF centre(400, 200);
    layer.add<ui::Rays>(centre);
    auto& disc = layer.add<ui::Panel>(around(centre, 260, 260), ui::tint, 130);
    disc.setOutline(ui::gold, 8);
    ui::bob(
        disc.add<ui::Belt>(QColor(beltAt(beltIndex(key::curbelt())).colour), around(disc.rect().center(), 216, 108)),
        5);
    ui::popIn(disc);
    ui::slideIn(layer.add<Text>("Here comes your certificate!", QRectF(100, 356, 600, 56), ui::title(36, ui::white)),
                {0, 80});
    ui::burst(ui::behind(disc), "star", centre, 12, 300);
}

void certificate_mc_785::present(Layer& layer) {
    sound::play(layer, "certificate_unrolled");
    certmc = layer.addNamed<certmc_786>("certmc", "Certificate of Achievement", ui::violet.darker(130));
    certmc->fitInto(sheetBox);
    certmc->writeBelt(key::curbelt());
    certmc->tutionname.setText(tuitionLine());
    // The resting height is known only after fitInto has placed the sheet. It is read before the
    // sheet is lifted above the stage, from where it slides back down to it.
    const double restingY = certmc->y();
    certmc->setY(restingY - stageRect.height());
    layer.tween(*certmc, {.y = restingY, .ms = 600});

    ui::popIn(layer.addNamed<ui::Ribbon>("csmsgmc", "Congratulations!", ui::violet, certificate_layout::ribbon));
    auto& winshare = layer.addNamed<Picture>("winshare", "trophy", certificate_layout::trophy);
    ui::popIn(winshare, 300);
    ui::confetti(ui::behind(*certmc));
}

void certificate_mc_785::prepare(Layer& layer) {
    auto& editbtn = layer.add<ui::Button>("editbtn", "Edit", buttonBox(0), ui::Quiet, "pencil");
    ui::slideIn(editbtn, {0, 300}, 600);
    editbtn.onTap([] {
        key::editpro = "cert";
        mainScreen(Screen::editpromc).open();
    });
    auto& waitscreen = layer.addNamed<ui::Panel>("waitscreen", buttonBox(1), ui::shade);
    waitscreen.add<ui::Spinner>(QRectF(10, 10, 40, 40));
    waitscreen.add<Text>("Please wait..", QRectF(54, 0, 150, 60), ui::title(20, ui::white));
    ui::slideIn(waitscreen, {0, -470}, 700);
    // The cover stays from state 130 until the capture at 150, then drops off the bottom and is
    // emptied once it has gone.
    at(captured, [&layer, &waitscreen] {
        layer.tween(waitscreen,
                    {.y = 800, .ms = 500, .ease = ease::strongIn, .done = [&waitscreen] { waitscreen.clear(); }});
    });
}

void certificate_mc_785::captureAndOffer(Layer& layer) {
    // The parts join into one name: student 12, topic 7 and belt "Yellow" give "12_7_yellow.jpg".
    const QString filename = pictureFileName({key::stud_id(), key::curtopicid(), key::curbelt().toLower()});
    // The capture comes before the download button exists, since doSaveCert encodes whatever was
    // captured last.
    createfbimage(*certmc, certmc_786::sheet);
    delivery_ = CertificateDelivery::savecertificatemain(filename);

    // Emptied first, so that arriving at this state again does not put up a second set of buttons.
    layer.clear();
    auto& download = layer.add<ui::Button>("download_btnmc", "Download", buttonBox(1), ui::blue, "floppy-disk");
    ui::slideIn(download, {0, 500}, 900);
    download.onTap([&layer] {
        key::tarvin->attrack("download_cert");
        doSaveCert(layer,
                   savedPictureName({key::cert_name(), key::curbelt() + " Belt certificate", key::topictitlefb()}));
    });
    auto& next = layer.add<ui::Button>("nextlevel_btnmc", "Next level", buttonBox(2));
    ui::slideIn(next, {0, 160}, 700);
    next.onTap([this] { close(); });
    layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onTap([this] { close(); });

    auto& wappmsg = layer.addNamed<certsharemsgmc_806>("wappmsg");
    if (key::show_whats_broadcast == "no")
        wappmsg.playFrom(2);
    layer.addNamed<scwait_350>("scwait").playFrom(2);
}

void certificate_mc_785::close() {
    // Reached from buttons that captureAndOffer makes after it has set delivery_.
    if (key::show_whats_broadcast())
        delivery_->broadcast();
    playFrom(ex);
}

void certificate_mc_785::clearAway() {
    const auto send = [this](const char* name, Tween away) {
        // The result of find is used at once, so each name below must match a node made in
        // present, prepare or captureAndOffer. Disabling comes first, so that a second tap cannot
        // act on a button that is leaving.
        Node& node = *find(name);
        node.setEnabled(false);
        node.life().restart();
        node.life().tween(node, std::move(away));
    };
    send("nextlevel_btnmc", {.x = 960, .ms = 400});
    send("winshare", {.x = 1110, .ms = 600});
    send("csmsgmc", {.y = -787, .ms = 1000});
    send("editbtn", showedit ? Tween{.x = 960, .ms = 500} : Tween{.alpha = 0});
    for (const char* name : {"download_btnmc", "close_btnmc", "wappmsg"})
        send(name, {.alpha = 0});
    presenting_->after(400, [this] { ui::burst(*presenting_, "star", stageRect.center(), 14, 340); });
}

void certificate_mc_785::checkTask() {
    if (!key::tstaskplay() || key::taskbelt.isUnset() || key::taskbelt() != key::curbelt())
        return;
    // Stopping at 198 keeps the timeline from running into finish at 200: when the belt is the one
    // the task asked for, taskreached takes over instead of the rating and the level panel.
    stop();
    key::taskbeltachieved = true;
    key::topic_exits->taskreached();
}

void certificate_mc_785::finish() {
    if (!signedUpNow())
        key::ratethisapp == "no" ? key::game_menu->ratethisappFn() : key::game_menu->showfeedback();
    key::level_cleared_panel.clip()->playFrom("showbtns");
    // Back to state 1, whose step clears showedit for the next certificate.
    jumpTo(1);
}

} // namespace velmora
