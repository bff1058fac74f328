#include "sharing/selfie_editor.h"

#include "contracts/back_key.h"
#include "contracts/level_screens.h"
#include "platform/device/device.h"
#include "platform/display/images.h"
#include "platform/media/camera.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"

namespace velmora {
namespace {

constexpr int checking = 3, savedShown = 5, editing = 10;
constexpr QPointF frameCentre{230, 238};
constexpr QPointF viewCentre{560, 220};
constexpr double gallerySide = 400;
// Zoom factor per wheel notch: two notches forward give 1.1 x 1.1 = 1.21, and two back undo them.
constexpr double wheelStep = 1.1;

bool hasSelfie() {
    return storage::exists(Folder::User, selfieFile());
}

QString selfiePath() {
    return storage::path(Folder::User, selfieFile());
}

/// A picture of the selfie file, or of the package, or none.
QImage pictureAt(const QString& path) {
    if (path.isEmpty() || path == noSelfie)
        return {};
    return decodeImage(storage::readFile(path).value_or(QByteArray()));
}

// Keeps the proportions and also enlarges: with a side of 400, 800 x 600 becomes 400 x 300 and 100
// x 50 becomes 400 x 200.
QSizeF fittedInside(QSizeF size, double side) {
    return size.scaled(side, side, Qt::KeepAspectRatio);
}

} // namespace

// The key is read at each call, so a change of `snapimgtype` between a check and a save changes
// the file. Types other than "gen" share the second file.
QString selfieFile() {
    return key::snapimgtype == "gen" ? "snapimages/snapimg.jpg" : "snapimages/adimg.jpg";
}

// The photo hangs in `img_mc`, a node without size that serves as its pivot: turning acts on
// `img_mc`, while moving and zooming act on `imgclip`. Set `curimg` before the jump to state 2,
// which reads it.
ceditimg_mc_100::ceditimg_mc_100()
    : Clip(around({}, side, side)), img_mc(addNamed("img_mc", QRectF(side / 2, side / 2, 0, 0))),
      imgclip(img_mc.addNamed<Picture>("imgclip", "bust-in-silhouette", around({}, side, side))) {
    maskToBox(24);
    at(2, [this] {
        const QImage picture = pictureAt(curimg);
        if (picture.isNull())
            imgclip.setPicture("bust-in-silhouette");
        showPicture(picture, picture.size());
    });
}

// A null picture ignores `shown` and takes the full 200 x 200. The scale goes back to 1, so a new
// photo does not inherit the last one's zoom; a turn, held by `img_mc`, stays.
void ceditimg_mc_100::showPicture(const QImage& picture, QSizeF shown) {
    if (!picture.isNull())
        imgclip.setImage(picture);
    const QSizeF size = picture.isNull() ? QSizeF(side, side) : shown;
    imgclip.setBox(around({}, size.width(), size.height()));
    imgclip.setScale(1);
}

void ceditimg_mc_100::turn() {
    img_mc.setRotation(img_mc.rotation() + 90);
}

QImage ceditimg_mc_100::framed() {
    return capture(*this, rect());
}

cfbsimg_mc_602::cfbsimg_mc_602(Action shown) : Clip(around({}, 120, 120)), shown_(std::move(shown)) {
    during(2, 2, [this](Layer& layer) {
        auto& frame = layer.add<ui::Panel>(rect(), ui::white, 16);
        frame.maskToBox(16);
        layer.after(0, [this, &frame] {
            const QImage selfie =
                decodeImage(storage::read(Folder::User, "snapimages/snapimg.jpg").value_or(QByteArray()));
            // Without a selfie `shown_` is not called, so a holder that waits for it is not moved
            // on.
            if (selfie.isNull())
                return;
            const QSizeF size = fittedInside(selfie.size(), 120);
            frame.addNamed<Picture>("imgclip", selfie, around(frame.rect().center(), size.width(), size.height()));
            if (shown_)
                shown_();
        });
    });
}

cameramc_99::cameramc_99() : Clip(stageRect) {
    label("s", savedShown);
    label("ts", editing);
    during(checking, savedShown, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Night); });
    // This state decides and does not rest. The key is set before each jump, because the window in
    // the target state takes its picture from it.
    at(checking, [this] {
        enterBackPosition("cam");
        if (!hasSelfie()) {
            key::snapImg = noSelfie;
            return jumpTo("ts");
        }
        key::snapImg = selfiePath();
        jumpTo("s");
    });
    during(savedShown, savedShown, [this](Layer& layer) {
        layer.add<ui::Ribbon>("Your selfie");
        auto& frame = layer.addNamed<ceditimg_mc_100>("greeting_img");
        frame.setPos(400 - ceditimg_mc_100::side / 2, 240 - ceditimg_mc_100::side / 2);
        frame.curimg = key::snapImg();
        frame.imgvars = key::snapImgVars();
        frame.jumpTo(2);
        layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onTap([this] { jumpTo(1); });
        layer.add<ui::Button>("edit_btnmc", "Take a new one", QRectF(270, 380, 260, 64), ui::Primary, "camera")
            .onTap([this] { jumpTo("ts"); });
    });
    stopAt(savedShown);
    editor_ = during(editing, editing, [this](Layer& layer) { buildEditor(layer); });
    stopAt(editing);
}

void cameramc_99::buildEditor(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Night);
    layer.add<ui::Ribbon>("Make your selfie");
    layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onTap([this] { jumpTo(1); });

    greeting_img = layer.addNamed<ceditimg_mc_100>("greeting_img");
    greeting_img->setPos(frameCentre - QPointF(ceditimg_mc_100::side / 2, ceditimg_mc_100::side / 2));
    greeting_img->curimg = key::snapImg();
    greeting_img->imgvars = key::snapImgVars();
    greeting_img->jumpTo(2);
    Picture& imgclip = greeting_img->imgclip;
    constexpr double anywhere = 1e6;
    // Bounds of a million units each way leave the drag practically free; the window's mask hides
    // what lies outside.
    imgclip.setDraggable(QRectF(-anywhere, -anywhere, 2 * anywhere, 2 * anywhere));
    imgclip.onPinch([&imgclip](double scale, double) { imgclip.setScale(imgclip.scale() * scale); });
    greeting_img->onWheel(
        [&imgclip](double notches) { imgclip.setScale(imgclip.scale() * std::pow(wheelStep, notches)); });
    dragHint_ = layer.addNamed<Text>("drag_hint", "Drag to move, pinch or turn the wheel to zoom",
                                     QRectF(20, 346, 420, 52), ui::body(17, ui::white));

    gvid = layer.addNamed("gvid", around(viewCentre, 200, 200));
    stouch = layer.addNamed("stouch", around(viewCentre, 200, 200));
    gsnap_btnmc =
        layer.add<ui::RoundButton>("gsnap_btnmc", "camera-with-flash", around(viewCentre + QPointF(0, 130), 64, 64));
    message_ = layer.addNamed<Text>("message_txt", "", around(viewCentre, 260, 120), ui::body(20, ui::white));
    gfc_btnmc = layer.add<ui::Button>("gfc_btnmc", "Front camera", QRectF(424, 386, 132, 60), ui::violet);
    gbc_btnmc = layer.add<ui::Button>("gbc_btnmc", "Back camera", QRectF(424, 386, 132, 60), ui::violet);
    layer.add<ui::Button>("g_btnmc", "Gallery", QRectF(564, 386, 136, 60), ui::blue, "framed-picture").onTap([this] {
        pickFromGallery();
    });
    layer.add<ui::RoundButton>("grrotate_btnmc", "clockwise-vertical-arrows", QRectF(710, 386, 60, 60)).onTap([this] {
        greeting_img->turn();
    });
    savesimg = layer.add<ui::Button>("savesimg", "Save", QRectF(130, 410, 200, 58), ui::Primary, "floppy-disk");
    savesimg->onTap([this] { save(); });

    for (Node* control : {gsnap_btnmc.get(), stouch.get(), gfc_btnmc.get(), gbc_btnmc.get()})
        control->hide();
    gfc_btnmc->onTap([this] { startCamera(1); });
    gbc_btnmc->onTap([this] { startCamera(0); });
    gsnap_btnmc->onTap([this] { snapshot(); });
    stouch->onTap([this] { snapshot(); });

    // Camera 1 is the front one and needs a second camera to exist, so a device with a single one
    // starts camera 0. With none, the gallery is left as the source.
    const int count = cameras().count();
    if (count >= 2)
        startCamera(1);
    else if (count == 1)
        startCamera(0);
    else
        message_->setText("There is no camera here. Pick a photo from the gallery.");
    // There is nothing to move or zoom until there is a photo.
    if (key::snapImg == noSelfie) {
        savesimg->hide();
        dragHint_->hide();
    }
}

// The button left visible leads to the other camera. With a single camera the back button stays,
// and it can start camera 0 again after a snapshot has stopped it. The old view is cleared before
// a new one takes the name "view", by which `snapshot` finds it.
void cameramc_99::startCamera(int camera) {
    const bool two = cameras().count() >= 2;
    gfc_btnmc->setVisible(two && camera == 0);
    gbc_btnmc->setVisible(!two || camera == 1);
    gvid->clear();
    message_->setText({});
    gvid->addNamed<CameraView>("view", camera, QRectF(0, 0, 200, 200), 12);
    stouch->show();
    gsnap_btnmc->show();
}

void cameramc_99::stopCamera() {
    gvid->clear();
    stouch->hide();
    gsnap_btnmc->hide();
}

// Does nothing until the view has a frame. The frame is redrawn at the window's 200 x 200 on
// white, and the camera stops once the still is in the window.
void cameramc_99::snapshot() {
    auto* view = dynamic_cast<CameraView*>(gvid->find("view"));
    if (!view || view->frame().isNull())
        return;
    QImage picture(200, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, 200, 200), view->frame());
    painter.end();
    key::gbd = picture;
    key::h_greetingImgEdited = "yes";
    greeting_img->showPicture(picture, picture.size());
    greeting_img->imgclip.setPos(-100, -100);
    stopCamera();
    showSave();
}

// The camera stops before the chooser opens and is not restarted if no file is picked. The answer
// uses nodes of the editor layer, hence the layer's life that goes with the request.
void cameramc_99::pickFromGallery() {
    stopCamera();
    device().choosePictureToOpen(editor_->life(), [this](const QString& path) {
        if (path.isEmpty())
            return;
        const QImage picture = decodeImage(storage::readFile(path).value_or(QByteArray()));
        if (picture.isNull())
            return message_->setText("That file is not a picture.");
        key::gbd = picture;
        key::h_greetingImgEdited = "yes";
        // Fitted to 400, twice the window's side, a photo has parts beyond the window to move into
        // view: 4000 x 3000 is shown at 400 x 300.
        greeting_img->showPicture(picture, fittedInside(picture.size(), gallerySide));
        showSave();
    });
}

void cameramc_99::showSave() {
    savesimg->show();
    dragHint_->show();
}

void cameramc_99::save() {
    // The keys change after the write has succeeded, so on failure `snapImg` still names the
    // earlier picture.
    const QImage square = greeting_img->framed();
    if (!storage::write(Folder::User, selfieFile(), encodeJpeg(square))) {
        // The student keeps the photo and can try again.
        message_->setText("The selfie could not be saved. Please try again!");
        return;
    }
    key::gbd = square;
    key::snapImg = selfiePath();
    returnpage();
}

// Makes the same check as state 3, but an existing file leads straight out through `returnpage`
// instead of being shown.
void cameramc_99::checkSnapImgO() {
    if (!hasSelfie()) {
        key::snapImg = noSelfie;
        return jumpTo("ts");
    }
    key::snapImg = selfiePath();
    returnpage();
}

// For types other than "gen" the ads of the level message play again from state 1, if that message
// is there. The editor closes either way.
void cameramc_99::returnpage() {
    if (key::snapimgtype != "gen")
        if (Node* holder = key::msgclip.node())
            if (auto* ads = dynamic_cast<Clip*>(holder->find("genmsg_mc/adsmc")))
                ads->playFrom(1);
    jumpTo(1);
}

} // namespace velmora
