/*
 * Runs a row of states: the chooser of belts at 3, the sheet sliding in at 5, a waiting panel from
 * 6, and the capture at 21. A tap in the chooser stores the belt in key::viewbelt, which
 * buildCertificate() reads on entering state 5, so the choice travels through the registry. The
 * sheet and the waiting panel sit on one layer that spans states 5 to 21, and present() and
 * showShareBtns() add to that same layer through presenting_.
 */
#include "sharing/certificate_viewer.h"

#include "contracts/belts.h"
#include "contracts/shell_root.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"

namespace velmora {
namespace {

constexpr int chooser = 3, gc = 4, arriving = 5, pl = 6, shown = 21;
constexpr QRectF sheetBox{24, 74, 520, 390};

QRectF sideButton(int row) {
    return {566, 190.0 + row * 72, 212, 60};
}

} // namespace

view_certificates_mc_331::view_certificates_mc_331() : Clip(stageRect) {
    label("gc", gc);
    label("pl", pl);
    during(2, shown, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onTap([this] { jumpTo(1); });
    });
    during(chooser, chooser, [this](Layer& layer) { buildChooser(layer); });
    stopAt(chooser);
    presenting_ = during(arriving, shown, [this](Layer& layer) { buildCertificate(layer); });
    // buildCertificate() left the sheet one stage height above its place, so adding that height
    // brings it to rest. The clip plays on towards the capture only when the slide is done.
    stopAt(arriving, [this] {
        presenting_->tween(*certmc,
                           {.y = certmc->y() + stageRect.height(), .ms = 900, .done = [this] { playFrom("pl"); }});
    });
    at(pl, [this] {
        waitscreen->setY(-200);
        presenting_->tween(*waitscreen, {.y = 270, .ms = 700});
    });
    stopAt(shown, [this] { present(); });
}

void view_certificates_mc_331::buildChooser(Layer& layer) {
    // Clamped so that an odd count stays within the belts there are. With 3 cleared, belts 0 to 2
    // take a tap and the rest are dimmed and disabled.
    const int cleared = std::clamp(key::studClearedbelts(), 0, beltCount);
    layer.add<ui::Ribbon>("Choose a belt");
    auto& cbmc = layer.addNamed<ui::Panel>("cbmc", QRectF(130, 84, 540, 380), ui::paper, 24, 6);
    for (int index = 0; index < beltCount; ++index) {
        const Belt& belt = beltAt(index);
        auto& button = cbmc.add<ui::Slab>(QString(belt.code) + "_mc",
                                          ui::gridCell(index, 3, QRectF(18, 18, 160, 106), 12), ui::tint);
        button.face.add<ui::Belt>(QColor(belt.colour), QRectF(30, 8, 100, 50));
        button.face.add<Text>(belt.name, QRectF(4, 62, 152, 34), ui::title(20));
        if (index >= cleared) {
            button.setOpacity(0.3);
            button.setEnabled(false);
            continue;
        }
        button.onTap([this, &layer, &cbmc, name = QString(belt.name)] {
            key::viewbelt = name;
            // Disabled before the slide, so that a second tap cannot pick another belt during the
            // 900 ms.
            cbmc.setEnabled(false);
            layer.tween(cbmc, {.y = cbmc.y() + 440, .ms = 900, .done = [this] { playFrom("gc"); }});
        });
    }
    const double restingY = cbmc.y();
    // From a resting y of 84 the panel starts at -396; being 380 high, it ends at -16, just above
    // the stage.
    cbmc.setY(restingY - 480);
    layer.tween(cbmc, {.y = restingY, .ms = 900});
}

void view_certificates_mc_331::buildCertificate(Layer& layer) {
    certmc = layer.addNamed<certmc_786>("certmc", "Certificate of Achievement", ui::violet.darker(130));
    certmc->fitInto(sheetBox);
    // Must follow fitInto(), which places the sheet and would undo the shift.
    certmc->setY(certmc->y() - stageRect.height());
    certmc->writeBelt(key::viewbelt());
    certmc->tutionname.setText({});

    waitscreen = layer.addNamed<ui::Panel>("waitscreen", sideButton(0), ui::shade);
    waitscreen->add<ui::Spinner>(QRectF(10, 10, 40, 40));
    waitscreen->add<Text>("Please wait..", QRectF(54, 0, 150, 60), ui::title(20, ui::white));
    waitscreen->setY(-200);
}

void view_certificates_mc_331::present() {
    Layer& layer = *presenting_;
    // The picture is taken before the sharing buttons exist; they are added by showShareBtns(),
    // which is handed to scwait_350 as its callback.
    createfbimage(*certmc, certmc_786::sheet);
    layer.tween(*waitscreen, {.y = 800, .ms = 500, .ease = ease::strongIn});
    layer.addNamed<scwait_350>("scwait", [this] { showShareBtns(); }).playFrom(2);

    auto& back = layer.add<ui::RoundButton>("back_btnmc", ui::Glyph::Back);
    // State 2 plays on into the chooser, so Back leads to another choice of belt and does not
    // close the screen.
    back.onFirstTap(
        [this, &layer] { layer.tween(*certmc, {.y = certmc->y() + 500, .ms = 900, .done = [this] { playFrom(2); }}); });
}

void view_certificates_mc_331::showShareBtns() {
    Layer& layer = *presenting_;
    auto& share = layer.add<ui::Button>("winshare", "Share", sideButton(0), ui::green, "mobile-phone");
    auto& download = layer.add<ui::Button>("download_btnmc", "Download", sideButton(1), ui::blue, "floppy-disk");
    for (ui::Button* button : {&share, &download}) {
        const double restingX = button->x();
        button->setX(1020);
        layer.tween(*button, {.x = restingX, .ms = 900});
    }
    share.onTap([] {
        key::tarvin->updateEventCounts("certificateshare");
        key::tarvin->attrack("share_cert");
        key::tarvin->onClick_ShareImage(key::sbd());
    });
    download.onTap([this, &layer] {
        key::tarvin->attrack("download_cert");
        doSaveCert(layer,
                   savedPictureName({key::cert_name(), key::viewbelt() + " Belt certificate", key::topictitlefb()}));
    });
}

} // namespace velmora
