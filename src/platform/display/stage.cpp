#include "platform/display/stage.h"

#include "platform/device/device.h"
#include "platform/display/picture.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPixmapCache>

namespace velmora {
namespace {
constexpr auto smoothly = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;
/// Room for the rasterised pictures of a few full screens at a large window's size, so none is made again each frame.
constexpr int pictureCacheKilobytes = 96 * 1024;
} // namespace

Stage::Stage() : scene_(stageRect), root_(new Node(stageRect)), pointer_(*root_) {
    QPixmapCache::setCacheLimit(pictureCacheKilobytes);
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.setStickyFocus(true);
    scene_.addItem(root_);
    root_->maskToBox();
    setScene(&scene_);
    setBackgroundBrush(QColor(0x23204A));
    setFrameShape(NoFrame);
    setRenderHints(smoothly);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->grabGesture(Qt::PinchGesture);
}

Stage::~Stage() {
    root_->remove();
    Node::destroyRemoved();
}

QImage Stage::picture(double scale) {
    QImage image((stageRect.size() * scale).toSize(), QImage::Format_RGB32);
    image.fill(backgroundBrush().color());
    QPainter painter(&image);
    painter.setRenderHints(smoothly);
    scene_.render(&painter, image.rect(), stageRect);
    return image;
}

void Stage::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    const double scale = std::min(width() / stageRect.width(), height() / stageRect.height());
    setTransform(QTransform::fromScale(scale, scale));
    Picture::setStageScale(scale * devicePixelRatioF());
}

void Stage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pointer_.press(toStage(event->position()));
}

void Stage::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = toStage(event->position());
    pointer_.move(point);
    const Node* node = pointer_.nodeAt(point);
    viewport()->setCursor(node && node->takesTaps() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void Stage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pointer_.release(toStage(event->position()));
}

void Stage::wheelEvent(QWheelEvent* event) {
    pointer_.wheel(toStage(event->position()), event->angleDelta().y() / 120.0);
}

void Stage::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Back:
        if (!event->isAutoRepeat())
            device().keyPressed(DeviceKey::Back);
        break;
    case Qt::Key_Menu:
        device().keyPressed(DeviceKey::Menu);
        break;
    case Qt::Key_Search:
        device().keyPressed(DeviceKey::Search);
        break;
    default:
        QGraphicsView::keyPressEvent(event);
    }
}

bool Stage::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::Gesture)
        return QGraphicsView::viewportEvent(event);
    if (auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture)))
        pointer_.pinch(toStage(viewport()->mapFromGlobal(pinch->centerPoint())), pinch->scaleFactor(),
                       pinch->rotationAngle() - pinch->lastRotationAngle());
    return true;
}

} // namespace velmora
