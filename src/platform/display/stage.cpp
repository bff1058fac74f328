#include "platform/display/stage.h"

#include "platform/device/device.h"
#include "platform/display/picture.h"
#include "platform/display/text_input.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPixmapCache>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QTimer>

#include <malloc.h>

namespace velmora {
namespace {
constexpr auto smoothly = QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform;

/// The picture cache holds the bitmaps of pictures, slabs and large type as many full windows would take: enough
/// for the screens lately shown, so that none is made again at each frame, but not every picture of a long session.
constexpr int cachedWindows = 6;
constexpr int leastCacheKilobytes = 16 * 1024;

/// How long what waits for the first frame waits at most, for a window that is shown but not yet painted.
constexpr int firstFrameWaitMs = 250;

/// How long after nodes have left the picture cache looks for what nothing draws any more. A screen that closes often
/// opens the next one straight after, and what it shares with the last one stays.
constexpr int letGoAfterMs = 1500;

/// The scene as it would lie about `item` were it grown `factor` times about its origin.
QTransform grownBy(const QGraphicsItem& item, double factor) {
    const QPointF origin = item.transformOriginPoint();
    const QTransform grow =
        QTransform::fromTranslate(origin.x(), origin.y()).scale(factor, factor).translate(-origin.x(), -origin.y());
    return item.sceneTransform().inverted() * grow * item.sceneTransform();
}

/// Lets `item` and what lies on it paint into `painter` as the frame would, apart from what lies beyond `reach` or is
/// hidden.
/// A node that clips what lies on it lets it paint as far as `margin` beyond its box: what lies just outside a
/// window or a list is often on its way in.
void paintNear(QGraphicsItem& item, QPainter& painter, const QTransform& toWindow, QRectF reach, QSizeF margin) {
    // What is wholly transparent may be on its way in as well, waiting to fade in.
    auto* const node = dynamic_cast<Node*>(&item);
    if (!item.isVisible() || (node ? !node->isShownOrFadingIn() : item.opacity() <= 0))
        return;
    // A node about to grow paints at each size it grows through as well, the bitmaps' steps apart.
    if (node && item.scale() > 0) {
        const double most = node->takeGrowth() / item.scale();
        for (double factor = 1; factor < most;) {
            factor = std::min(factor * rasterStep, most);
            paintNear(item, painter, grownBy(item, factor) * toWindow, reach, margin);
        }
    }
    const QTransform toDevice = item.sceneTransform() * toWindow;
    const bool clips = item.flags() & QGraphicsItem::ItemClipsChildrenToShape;
    const QRectF onScreen = toDevice.mapRect(item.boundingRect());
    const QRectF near = onScreen.adjusted(-margin.width(), -margin.height(), margin.width(), margin.height());
    if (clips && !near.intersects(reach))
        return;
    if (node && !(item.flags() & QGraphicsItem::ItemHasNoContents) && onScreen.intersects(reach)) {
        painter.save();
        painter.setWorldTransform(toDevice);
        painter.setOpacity(item.effectiveOpacity());
        const QStyleOptionGraphicsItem option;
        node->paint(&painter, &option, nullptr);
        painter.restore();
    }
    const QRectF within = clips ? reach & near : reach;
    for (QGraphicsItem* child : item.childItems())
        paintNear(*child, painter, toWindow, within, margin);
}

/// Lets every node on `item`, shown or not, paint into `painter` as the window would show it.
void paintAll(QGraphicsItem& item, QPainter& painter, const QTransform& toWindow) {
    if (auto* const node = dynamic_cast<Node*>(&item); node && !(item.flags() & QGraphicsItem::ItemHasNoContents)) {
        painter.save();
        painter.setWorldTransform(item.sceneTransform() * toWindow);
        const QStyleOptionGraphicsItem option;
        node->paint(&painter, &option, nullptr);
        painter.restore();
    }
    for (QGraphicsItem* child : item.childItems())
        paintAll(*child, painter, toWindow);
}

void fitPictureCache(QSize pixels) {
    const qint64 window = qint64{pixels.width()} * pixels.height() * 4 / 1024;
    QPixmapCache::setCacheLimit(static_cast<int>(std::max<qint64>(leastCacheKilobytes, cachedWindows * window)));
}
} // namespace

Stage::Stage() : scene_(stageRect), root_(new Node(stageRect)), pointer_(*root_) {
    fitPictureCache(size());
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.setStickyFocus(true);
    scene_.addItem(root_);
    root_->maskToBox();
    setScene(&scene_);
    setBackgroundBrush(QColor(0x23204A));
    // The view fills its background itself at every frame; a fill of the window's own before it would be covered.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFrameShape(NoFrame);
    setRenderHints(smoothly);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->grabGesture(Qt::PinchGesture);
}

Stage::~Stage() {
    preparing::settle();
    root_->remove();
    Node::destroyRemoved();
}

QImage Stage::picture(double scale) {
    // A picture shows everything whole, so it waits for what is still being made.
    preparing::settle();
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
    fitPictureCache(size() * devicePixelRatioF());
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

bool Stage::event(QEvent* event) {
    // Tab and Shift+Tab go from field to field of a form, before the view's own focus chain, which knows no forms.
    if (event->type() == QEvent::KeyPress && scene()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool back = key->key() == Qt::Key_Backtab ||
                          (key->key() == Qt::Key_Tab && key->modifiers().testFlag(Qt::ShiftModifier));
        if ((key->key() == Qt::Key_Tab || back) && TextInput::moveKeyboard(*scene(), !back))
            return true;
    }
    return QGraphicsView::event(event);
}

void Stage::paintEvent(QPaintEvent* event) {
    if (const quint64 arrived = Node::arrivals(); arrived != preparedAt_) {
        preparedAt_ = arrived;
        prepareFrame();
    }
    QGraphicsView::paintEvent(event);
    letGoOfWhatLeft();
    if (!std::exchange(painted_, true) && afterFirstFrame_)
        QMetaObject::invokeMethod(this, std::exchange(afterFirstFrame_, {}), Qt::QueuedConnection);
}

void Stage::afterFirstFrame(std::function<void()> then) {
    if (painted_ || !isVisible() || !updatesEnabled())
        return then();
    afterFirstFrame_ = std::move(then);
    QTimer::singleShot(firstFrameWaitMs, this, [this] {
        if (afterFirstFrame_)
            std::exchange(afterFirstFrame_, {})();
    });
}

void Stage::drawBackground(QPainter* painter, const QRectF& rect) {
    if (!Node::stageAreaIsCovered(&scene_, stageRect))
        return QGraphicsView::drawBackground(painter, rect);
    // Under a cover of the whole stage only the margins around it show the background.
    const QRegion margins = QRegion(rect.toAlignedRect()) - QRegion(stageRect.toRect());
    for (const QRect& margin : margins)
        painter->fillRect(margin, backgroundBrush());
}

void Stage::prepareFrame() {
    // The nodes paint onto a pixel that nothing shows, with the window's transforms, so that each asks for the
    // bitmaps it would draw at their sizes on screen.
    QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&nowhere);
    painter.setRenderHints(renderHints());
    painter.setClipRect(QRect(0, 0, 1, 1));
    // What lies within a window's size of it is made too, so that what slides in finds its bitmaps ready.
    const QRectF window = viewport()->rect();
    const QSizeF margin = window.size();
    const QRectF reach = window.adjusted(-margin.width(), -margin.height(), margin.width(), margin.height());
    // The window's first frame, which has nothing before it to show, waits for its bitmaps. It is painted into fresh
    // pages, which take long to touch for the first time: they are touched while the bitmaps are made, by a fill that
    // the frame paints over.
    const auto touchWindow = [this] {
        QPainter into(viewport());
        into.fillRect(viewport()->rect(), backgroundBrush());
    };
    const auto paint = [&] { paintNear(*root_, painter, viewportTransform(), reach, margin); };
    if (!painted_)
        return preparing::gatherAndMake(paint, touchWindow);
    // Later frames do not wait: each shows what is ready, and the window is painted again once the rest has come.
    preparing::gatherAndStart(paint, [view = QPointer<QWidget>(viewport())] {
        if (view)
            view->update();
    });
}

void Stage::letGoOfWhatLeft() {
    // The store's gifts, say, or a topic's panels, which the cache would otherwise keep until it is full.
    if (Node::departures() == letGoAt_ || lettingGo_.isRunning())
        return;
    lettingGo_ = root_->life().after(letGoAfterMs, [this] {
        letGoAt_ = Node::departures();
        QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&nowhere);
        painter.setRenderHints(renderHints());
        painter.setClipRect(QRect(0, 0, 1, 1));
        preparing::keepOnlyWhatIsDrawn([&] { paintAll(*root_, painter, viewportTransform()); });
        // Bitmaps smaller than a block of pages of their own were freed among others in the heap, whose free pages
        // the allocator gives back only when told to.
        malloc_trim(0);
    });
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
