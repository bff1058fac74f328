/*
 * Shows the live camera in a frame that is dragged and resized, and the student's picture in a
 * small box. The preview plays through resetting its size, checking for a second camera and
 * building the view, and a finished resize replays the last two at the new size. The picture box
 * builds its parts on state 2 and can be told through key::propicmc to load again.
 */
#include "sharing/camera_previews.h"

#include "account/profile_record.h"
#include "platform/media/camera.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

constexpr int sizing = 3, checking = 5, setUpState = 7;
constexpr double heightOverWidth = 80.0 / 120.0;
constexpr QRectF dragBounds{0, 0, 800, 480};

/// Where the corner handle may go: the frame is then 120 (or 80) to 1020 (or 980) wide.
QRectF handleBounds(vcameramc_586::Form form) {
    return form == vcameramc_586::Landscape ? QRectF(60, 40, 450, 300) : QRectF(40, 60, 450, 300);
}

} // namespace

vcameramc_586::vcameramc_586(Form form) : Clip(QRectF(400, 240, 0, 0)), form_(form) {
    // "p" is state 4, just past the size reset at 3, so a replay from it keeps the size the user
    // chose.
    label("p", sizing + 1);
    at(sizing, [this] { size_ = {120, 80}; });
    at(checking, [this] {
        // The view opens camera number 1, counted from 0, so at least two are needed. With fewer
        // the play halts here and the notice is shown in place of the view.
        if (cameras().count() < 2)
            stop();
    });
    during(checking, checking, [this](Layer& layer) {
        if (cameras().count() >= 2)
            return;
        // The notice stands alone over whatever screen opened the preview.
        layer.add<ui::Scrim>().setPos(-pos());
        auto& notice = layer.add<ui::Panel>(QRectF(-150, -50, 300, 100), ui::paper, 18, 5);
        notice.add<Text>("No front camera was found.", QRectF(12, 6, 220, 88), ui::body(19));
        notice.add<ui::CloseButton>("close_btnmc", QRectF(240, 22, 48, 50)).onTap([this] { jumpTo(1); });
    });
    during(setUpState, setUpState, [this](Layer& layer) { setUp(layer); });
    stopAt(setUpState);
}

void vcameramc_586::setUp(Layer& layer) {
    const QSizeF shown = size_;
    // The portrait camera gives its picture on its side, and the holder turns it back.
    const QSizeF taken = form_ == Portrait ? shown.transposed() : shown;
    // A portrait frame 120 wide and 80 high takes a picture 80 by 120, which the quarter turn
    // below lays over the frame.
    gvid = layer.addNamed("gvid", QRectF(-taken.width() / 2, -taken.height() / 2, taken.width(), taken.height()));
    gvid->add<CameraView>(1, QRectF(QPointF(), taken), 12);
    if (form_ == Portrait)
        gvid->setRotation(-90);

    dmc = layer.addNamed<ui::Panel>(
        "dmc", QRectF(-shown.width() / 2, -shown.height() / 2, shown.width(), shown.height()), Qt::transparent, 12);
    static_cast<ui::Panel&>(*dmc).setOutline(ui::gold, 4);
    const auto grip = std::make_shared<QPointF>();
    // Remembers how far the pointer is from the clip's position, so the frame does not jump to the
    // finger when a drag begins.
    dmc->onPress([this, grip](Pointer& pointer) { *grip = pos() - parentItem()->mapFromScene(pointer.start); });
    dmc->onMove([this, grip](Pointer& pointer) {
        const QPointF wanted = *grip + parentItem()->mapFromScene(pointer.position);
        // The limits apply to the clip's position, around which the frame is centred, so up to
        // half of the frame may hang over the edge of the stage.
        setPos(std::clamp(wanted.x(), dragBounds.left(), dragBounds.right()),
               std::clamp(wanted.y(), dragBounds.top(), dragBounds.bottom()));
    });

    rsizemc = layer.addNamed<ui::Panel>("rsizemc", around(QPointF(shown.width() / 2, shown.height() / 2), 48, 48),
                                        ui::gold, 24, 4);
    const QRectF bounds = handleBounds(form_);
    const auto start = std::make_shared<QPointF>();
    rsizemc->onPress([this, start](Pointer& pointer) { *start = mapFromScene(pointer.start); });
    rsizemc->onMove([this, start, bounds, corner = QPointF(shown.width() / 2, shown.height() / 2)](Pointer& pointer) {
        // The move is measured from the press in the clip's own coordinates and added to the
        // corner as it was at set-up. The handle is 48 across, hence the 24 between its centre and
        // its position.
        const QPointF at = corner + mapFromScene(pointer.position) - *start;
        rsizemc->setPos(QPointF(std::clamp(at.x(), bounds.left(), bounds.right()),
                                std::clamp(at.y(), bounds.top(), bounds.bottom())) -
                        QPointF(24, 24));
        resizeTo(rsizemc->x() + 24);
    });
    // Replays the check and the set-up, so the camera view is built afresh at the size left by
    // resizeTo.
    rsizemc->onRelease([this](Pointer&) { playFrom("p"); });
}

void vcameramc_586::resizeTo(double handleX) {
    // The handle sits half a width from the centre: at x 90 the frame is 180 wide and 120 high.
    // Its y has no say, which keeps the proportions fixed.
    const double width = 2 * handleX;
    const double height = width * heightOverWidth;
    dmc->setBox(QRectF(-width / 2, -height / 2, width, height));
    size_ = QSize(int(width), int(height));
    // The landscape picture is scaled along with the drag; in portrait only the frame follows
    // until the release.
    if (form_ == Landscape)
        gvid->setScale(width / gvid->size().width());
}

userimgmc_707::userimgmc_707() : Clip(box) {
    during(2, 2, [this](Layer& layer) {
        auto& holder = layer.add<ui::Panel>(rect(), ui::tint, 35);
        holder.setOutline(ui::white, 3);
        imgclip = holder.addNamed<Picture>("imgclip", "bust-in-silhouette", holder.rect());
        imgclip->maskToBox(35);
        loadingmc = holder.addNamed<ui::Spinner>("loadingmc", around(holder.rect().center(), 30, 30));
        loadedOnce_ = false;
    });
    stopAt(2, [this] {
        // Skips the load if loadpropic was already called for these newly built parts.
        if (!loadedOnce_)
            loadpropic();
    });
    key::propicmc = this;
}

void userimgmc_707::loadpropic() {
    // Before state 2 has been built there is no picture to fill; the stop there does the loading
    // later.
    if (!imgclip)
        return;
    loadedOnce_ = true;
    const QString address = key::player_1_img_happy();
    // Without a picture of its own the box keeps the drawn face, rather than waiting.
    if (!isSafePictureAddress(address)) {
        imgclip->setPicture("bust-in-silhouette");
        return loadingmc->hide();
    }
    loadingmc->show();
    imgclip->load(address, [this](bool loaded) {
        if (loaded)
            imgclip->setCovering();
        else
            imgclip->setPicture("bust-in-silhouette");
        loadingmc->hide();
    });
}

} // namespace velmora
