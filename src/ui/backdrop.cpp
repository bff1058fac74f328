#include "ui/backdrop.h"

#include "platform/random.h"
#include "ui/painting.h"

#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>

namespace velmora::ui {
namespace {

void paintSky(QPainter& painter, QColor top, QColor bottom) {
    QLinearGradient sky(0, 0, 0, stageRect.height());
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    painter.fillRect(stageRect, sky);
}

/// A ridge from the left edge to the right one, filled down to the bottom.
void paintHill(QPainter& painter, QColor colour, double left, QPointF first, QPointF second, double right) {
    QPainterPath hill({0, left});
    hill.cubicTo(first, second, {stageRect.right(), right});
    hill.lineTo(stageRect.bottomRight());
    hill.lineTo(stageRect.bottomLeft());
    painter.fillPath(hill, colour);
}

void paintCloud(QPainter& painter, QPointF at, double size) {
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addRoundedRect(QRectF(-54, 0, 108, 28), 14, 14);
    cloud.addEllipse(QPointF(-16, 2), 22, 22);
    cloud.addEllipse(QPointF(16, 4), 17, 17);
    painter.fillPath(QTransform::fromTranslate(at.x(), at.y()).scale(size, size).map(cloud),
                     QColor(255, 255, 255, 215));
}

void paintDay(QPainter& painter) {
    paintSky(painter, 0x9FDCFF, 0xFFF4D6);
    paintCloud(painter, {140, 58}, 1);
    paintCloud(painter, {690, 122}, 1.2);
    paintCloud(painter, {50, 210}, 0.6);
    paintHill(painter, 0xA9DD8B, 335, {220, 250}, {420, 440}, 310);
    paintHill(painter, 0x7CCB6C, 405, {260, 330}, {520, 450}, 385);
}

void paintNight(QPainter& painter) {
    paintSky(painter, 0x2B2566, 0x5540B0);
    Random stars(7);
    for (int star = 0; star < 46; ++star) {
        const double radius = 0.8 + stars.fraction() * 1.3;
        painter.setBrush(QColor(255, 255, 255, stars.between(50, 140)));
        painter.drawEllipse(QPointF{stars.fraction() * 800, stars.fraction() * 290}, radius, radius);
    }
    painter.setBrush(QColor(0x2B, 0x25, 0x66, 130));
    painter.drawPolygon(QPolygonF(
        {{0, 325}, {110, 250}, {230, 345}, {350, 235}, {480, 340}, {620, 260}, {800, 350}, {800, 480}, {0, 480}}));
    paintHill(painter, 0x241F55, 400, {260, 362}, {540, 362}, 400);
}

} // namespace

void paintBackdrop(QPainter& painter, Sky sky) {
    painter.setPen(Qt::NoPen);
    sky == Day ? paintDay(painter) : paintNight(painter);
}

Backdrop::Backdrop(Sky sky) : Node(stageRect), sky_(sky) {
    setPaints();
    setBlocking();
}

void Backdrop::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // All backdrops of one sky share one bitmap, of the size they have on screen.
    static std::array<QImage, 2> bitmaps;
    const QSize pixels = painter->deviceTransform().mapRect(rect()).size().toSize().expandedTo({1, 1});
    QImage& bitmap = bitmaps[sky_];
    if (bitmap.size() != pixels) {
        bitmap = QImage(pixels, QImage::Format_RGB32);
        QPainter into(&bitmap);
        into.setRenderHint(QPainter::Antialiasing);
        into.scale(pixels.width() / stageRect.width(), pixels.height() / stageRect.height());
        paintBackdrop(into, sky_);
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(rect(), bitmap, bitmap.rect());
}

Scrim::Scrim() : Node(stageRect) {
    setPaints();
    setBlocking();
}

void Scrim::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->fillRect(rect(), QColor(0x23, 0x20, 0x4A, 165));
}

Rays::Rays(QPointF centre, QColor colour, double radius)
    : Node(around(centre, 2 * radius, 2 * radius)), colour_(colour) {
    setPaints();
    life().tween(*this, {.rotation = 50, .ms = 5000, .ease = ease::regularOut});
}

void Rays::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QPaintDevice& device = *painter->device();
    const double ratio = device.devicePixelRatio();
    QRect area = painter->deviceTransform().mapRect(rect()).toAlignedRect() &
                 QRect(0, 0, qCeil(device.width() * ratio), qCeil(device.height() * ratio));
    if (painter->hasClipping())
        area &= painter->deviceTransform().mapRect(painter->clipBoundingRect()).toAlignedRect();
    if (area.isEmpty())
        return;

    // The beams cover much of the screen. The painter shares out each large fill among its worker threads, and
    // waking them costs more than the filling; inside a worker a fill is not shared out. So one worker lays the
    // beams down in a bitmap, which is then copied.
    QImage beams(area.size(), QImage::Format_ARGB32_Premultiplied);
    beams.fill(Qt::transparent);
    const QTransform toBitmap = painter->deviceTransform() * QTransform::fromTranslate(-area.x(), -area.y());
    const auto layDown = [&, hints = painter->renderHints()] {
        constexpr int count = 12;
        constexpr int fullTurn = 360 * 16;
        QPainter into(&beams);
        into.setRenderHints(hints);
        into.setTransform(toBitmap);
        into.setPen(Qt::NoPen);
        into.setBrush(colour_);
        for (int beam = 0; beam < count; ++beam)
            into.drawPie(rect(), beam * fullTurn / count, fullTurn / count / 2);
    };
    QSemaphore laidDown;
    QThreadPool::globalInstance()->start([&] {
        layDown();
        laidDown.release();
    });
    laidDown.acquire();

    painter->save();
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(area.topLeft(), beams);
    painter->restore();
}

} // namespace velmora::ui
