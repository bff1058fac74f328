/*
 * Builds the enrolment sheet at state 2, slides it in at 3, and captures it at 15 before offering
 * it to share or save. When no name is stored, the slide ends in the name form, whose callback
 * continues from "pl" just as the direct way does, so both ways reach present(). The sheet, the
 * notice and the name form share the layer shown_, and some of them are found again there by name.
 */
#include "sharing/enrolment_certificate.h"

#include "account/name_form.h"
#include "contracts/shell_root.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"

namespace velmora {
namespace {

constexpr int arriving = 3, pl = 4, captured = 15;
constexpr QRectF sheetBox{24, 74, 520, 390};

} // namespace

enrollcert_mc_351::enrollcert_mc_351() : Clip(stageRect) {
    label("pl", pl);
    shown_ = during(2, captured, [this](Layer& layer) { build(layer); });
    stopAt(arriving, [this] {
        // build() has already put the sheet at its place, so that place is read first, as the
        // target of the slide from above.
        const double restingY = certmc->y();
        certmc->setY(restingY - stageRect.height());
        shown_->tween(*certmc, {.y = restingY, .ms = 900, .done = [this] {
                                    // The clip stays at this state while the form is open, which
                                    // keeps the capture from running without a name.
                                    if (key::cert_name.isUnset())
                                        return static_cast<Clip*>(shown_->find("namemc"))->jumpTo(2);
                                    playFrom("pl");
                                }});
    });
    stopAt(captured, [this] { present(); });
}

void enrollcert_mc_351::build(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Night);
    certmc = layer.addNamed<certmc_786>("certmc", "Certificate of Enrolment", ui::blue.darker(140));
    certmc->fitInto(sheetBox);
    certmc->emblem.add<Picture>("graduation-cap", certmc->emblem.rect());
    certmc->belt_txt.setText("Welcome aboard!");
    certmc->msg_txt.setText("has enrolled in the Velmora digital learning programme and cleared Level 1.");
    certmc->date_txt.setText(certificateDate());
    certmc->tutionname.setText({});
    certmc->writeName();
    layer.addNamed<ui::Notice>("pwpctd", "hourglass-not-done", "Preparing your certificate..",
                               QRectF(556, 150, 232, 66));
    layer.addNamed<namengendermc_117>("namemc", namengendermc_117::Enrolment, [this] { playFrom("pl"); });
    // The buttons get a node of their own, made before them, so that close() can hide whatever is
    // there, even when it is tapped before they have been added.
    buttons_ = layer.add(stageRect);
}

void enrollcert_mc_351::present() {
    // Written again because the name may have been entered in the form after build() wrote the
    // first one.
    certmc->writeName();
    createfbimage(*certmc, certmc_786::sheet);
    // The cast is unchecked, so this name must stay that of the Notice added in build().
    auto* notice = static_cast<ui::Notice*>(shown_->find("pwpctd"));
    notice->label.setText("Your certificate is ready!");
    notice->picture.setPicture("check-mark-button");
    shown_->addNamed<scwait_350>("scwait", [this] { showShareBtns(); }).playFrom(2);
    shown_->add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onFirstTap([this] { close(); });
}

void enrollcert_mc_351::showShareBtns() {
    auto& share = buttons_->add<ui::Button>("winshare", "Share", QRectF(1020, 250, 212, 60), ui::green, "mobile-phone");
    auto& download =
        buttons_->add<ui::Button>("download_btnmc", "Download", QRectF(1020, 322, 212, 60), ui::blue, "floppy-disk");
    // Both start at x 1020, to the right of their place, and slide in to 566.
    for (ui::Button* button : {&share, &download})
        shown_->tween(*button, {.x = 566, .ms = 900});
    share.onTap([] {
        key::tarvin->updateEventCounts("certificateshare");
        key::tarvin->attrack("share_cert");
        key::tarvin->onClick_ShareEnrollmentImage(key::sbd());
    });
    download.onTap([this] {
        key::tarvin->attrack("download_cert");
        doSaveCert(*shown_, savedPictureName({key::cert_name(), "Enrolment certificate"}));
    });
}

void enrollcert_mc_351::close() {
    buttons_->hide();
    shown_->tween(*certmc, {.y = certmc->y() + 500, .ms = 900, .done = [this] { jumpTo(1); }});
}

} // namespace velmora
