#include "ui/backdrop.h"

#include "platform/display/picture.h"
#include "platform/random.h"
#include "ui/painting.h"

#include <QPainterPath>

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

constexpr int beamCount = 12;
/// A full turn in the sixteenths of a degree that the painter's pies are measured in.
constexpr int fullTurn = 360 * 16;

/// A straight edge of a beam, as the share of a pixel that lies on its inner side, from a pixel's place: below 0 the
/// pixel is outside, from 1 on it is covered.
struct BeamSide {
    double perColumn;
    double perRow;
    double atOrigin;

    /// The side through `apex` along `along`, with `inside` on its inner side. Measured across the pixel's extent in
    /// the edge's direction, the share is close to the area covered, as the painter's antialiasing gives it.
    BeamSide(QPointF apex, QPointF along, QPointF inside) {
        QPointF normal(-along.y(), along.x());
        if (QPointF::dotProduct(normal, inside) < 0)
            normal = -normal;
        const double spread = std::abs(normal.x()) + std::abs(normal.y());
        perColumn = normal.x() / spread;
        perRow = normal.y() / spread;
        // A pixel's share is taken at its centre, half a unit from its corner.
        atOrigin = 0.5 - QPointF::dotProduct(normal / spread, apex - QPointF(0.5, 0.5));
    }

    /// Narrows the columns from `first` to `last` to those of `row` whose share exceeds `level`.
    void narrow(int row, double level, int& first, int& last) const {
        const double atRowStart = perRow * row + atOrigin;
        if (std::abs(perColumn) < 1e-12) {
            if (atRowStart <= level)
                last = first - 1;
            return;
        }
        const double column = (level - atRowStart) / perColumn;
        if (perColumn > 0)
            first = std::max(first, static_cast<int>(std::floor(column)) + 1);
        else
            last = std::min(last, static_cast<int>(std::ceil(column)) - 1);
    }

    double share(int column, int row) const {
        return std::clamp(perColumn * column + perRow * row + atOrigin, 0.0, 1.0);
    }
};

/// `above` laid over `below`, both premultiplied.
QRgb over(QRgb below, QRgb above) {
    const int keep = 255 - qAlpha(above);
    const auto channel = [keep](int under, int over) { return over + (under * keep + 127) / 255; };
    return qRgba(channel(qRed(below), qRed(above)), channel(qGreen(below), qGreen(above)),
                 channel(qBlue(below), qBlue(above)), channel(qAlpha(below), qAlpha(above)));
}

QRgb scaled(QRgb colour, double share) {
    const auto channel = [share](int value) { return static_cast<int>(value * share + 0.5); };
    return qRgba(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), channel(qAlpha(colour)));
}

/// Lays the beams down row by row: each is a wedge of the disc, filled where it covers a pixel wholly and shaded
/// along its edges. The painter's antialiased fill of shapes this large takes seven times as long, and shares itself
/// out among worker threads that cost more to wake than the filling. Answers false where `toBitmap` would not keep
/// the disc round; the painter fills it then.
bool fillWedges(QImage& bitmap, const QTransform& toBitmap, QRectF disc, QColor colour) {
    // Round stays round where the two axes keep their lengths and stay square to each other.
    const double scale = std::hypot(toBitmap.m11(), toBitmap.m12());
    const double tolerance = 1e-6 * scale * scale;
    const bool similar =
        std::abs(scale * scale - (toBitmap.m21() * toBitmap.m21() + toBitmap.m22() * toBitmap.m22())) < tolerance &&
        std::abs(toBitmap.m11() * toBitmap.m21() + toBitmap.m12() * toBitmap.m22()) < tolerance;
    if (toBitmap.type() == QTransform::TxProject || !similar || scale <= 0)
        return false;

    const QPointF centre = toBitmap.map(disc.center());
    const double radius = disc.width() / 2 * scale;
    const auto edge = [&](int sixteenths) {
        const double angle = qDegreesToRadians(sixteenths / 16.0);
        return toBitmap.map(disc.center() + QPointF(std::cos(angle), -std::sin(angle)) * disc.width() / 2) - centre;
    };
    std::vector<std::pair<BeamSide, BeamSide>> beams;
    for (int beam = 0; beam < beamCount; ++beam) {
        const QPointF start = edge(beam * fullTurn / beamCount);
        const QPointF end = edge(beam * fullTurn / beamCount + fullTurn / beamCount / 2);
        beams.emplace_back(BeamSide(centre, start, end), BeamSide(centre, end, start));
    }

    const QRgb full = qPremultiply(colour.rgba());
    const int width = bitmap.width();
    struct Run {
        int first;      // the first column of the row that the beam touches
        int firstWhole; // the first one that it covers wholly
        int lastWhole;  // the last one that it covers wholly; before firstWhole when there is none
        int last;       // the last one that it touches
        const std::pair<BeamSide, BeamSide>* sides;
    };
    std::vector<Run> runs;
    runs.reserve(beams.size());
    for (int row = 0; row < bitmap.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(bitmap.scanLine(row));
        // The disc's edge, shaded over a pixel's width.
        const double across = row + 0.5 - centre.y();
        const auto reach = [&](double distance) {
            return distance > std::abs(across) ? std::sqrt(distance * distance - across * across) : -1.0;
        };
        const double outer = reach(radius + 0.5);
        const double inner = reach(radius - 0.5);
        const int discFirst = std::max(0, static_cast<int>(std::floor(centre.x() - 0.5 - outer)));
        const int discLast = std::min(width - 1, static_cast<int>(std::ceil(centre.x() - 0.5 + outer)));
        const int discFirstWhole = inner < 0 ? width : static_cast<int>(std::ceil(centre.x() - 0.5 - inner));
        const int discLastWhole = inner < 0 ? -1 : static_cast<int>(std::floor(centre.x() - 0.5 + inner));

        runs.clear();
        if (outer >= 0)
            for (const auto& beam : beams) {
                Run run{discFirst, std::max(discFirst, discFirstWhole), std::min(discLast, discLastWhole), discLast,
                        &beam};
                beam.first.narrow(row, 0, run.first, run.last);
                beam.second.narrow(row, 0, run.first, run.last);
                beam.first.narrow(row, 1 - 1e-9, run.firstWhole, run.lastWhole);
                beam.second.narrow(row, 1 - 1e-9, run.firstWhole, run.lastWhole);
                run.firstWhole = std::max(run.firstWhole, run.first);
                run.lastWhole = std::min(run.lastWhole, run.last);
                if (run.firstWhole > run.lastWhole) {
                    run.firstWhole = run.last + 1;
                    run.lastWhole = run.last;
                }
                if (run.first <= run.last)
                    runs.push_back(run);
            }
        std::ranges::sort(runs, {}, &Run::first);

        const auto shaded = [&](const Run& run, int column) {
            const double rim = column >= discFirstWhole && column <= discLastWhole
                                   ? 1
                                   : std::clamp(radius + 0.5 - std::hypot(column + 0.5 - centre.x(), across), 0.0, 1.0);
            return scaled(full, run.sides->first.share(column, row) * run.sides->second.share(column, row) * rim);
        };
        // Apart from near the apex, where they meet, beams leave each other room: each pixel of the row is then
        // written once.
        const bool apart = std::ranges::adjacent_find(runs, [](const Run& left, const Run& right) {
                               return right.first <= left.last;
                           }) == runs.end();
        if (!apart) {
            std::fill(pixels, pixels + width, QRgb(0));
            for (const Run& run : runs)
                for (int column = run.first; column <= run.last; ++column)
                    pixels[column] =
                        over(pixels[column],
                             column >= run.firstWhole && column <= run.lastWhole ? full : shaded(run, column));
            continue;
        }
        int column = 0;
        for (const Run& run : runs) {
            std::fill(pixels + column, pixels + run.first, QRgb(0));
            for (column = run.first; column < std::min(run.firstWhole, run.last + 1); ++column)
                pixels[column] = shaded(run, column);
            if (run.firstWhole <= run.lastWhole) {
                std::fill(pixels + run.firstWhole, pixels + run.lastWhole + 1, full);
                column = run.lastWhole + 1;
            }
            for (; column <= run.last; ++column)
                pixels[column] = shaded(run, column);
        }
        std::fill(pixels + column, pixels + width, QRgb(0));
    }
    return true;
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
    static std::array<QPixmap, 2> bitmaps;
    const QSize pixels = painter->deviceTransform().mapRect(rect()).size().toSize().expandedTo({1, 1});
    QPixmap& bitmap = bitmaps[sky_];
    if (bitmap.size() != pixels) {
        QImage image(pixels, QImage::Format_RGB32);
        QPainter into(&image);
        into.setRenderHint(QPainter::Antialiasing);
        into.scale(pixels.width() / stageRect.width(), pixels.height() / stageRect.height());
        paintBackdrop(into, sky_);
        into.end();
        bitmap = QPixmap::fromImage(std::move(image));
    }
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (!drawUnscaled(*painter, rect(), bitmap))
        painter->drawPixmap(rect(), bitmap, bitmap.rect());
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

    // The beams cover much of the screen and turn at every frame, so they are laid down in a bitmap of their own,
    // kept from frame to frame, and copied.
    const QTransform toBitmap = painter->deviceTransform() * QTransform::fromTranslate(-area.x(), -area.y());
    if (beams_.size() != area.size() || laidDownAt_ != toBitmap) {
        if (beams_.size() != area.size())
            beams_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
        layDown(toBitmap);
        laidDownAt_ = toBitmap;
    }

    painter->save();
    painter->setWorldTransform(painter->deviceTransform().inverted() * painter->worldTransform());
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(area.topLeft(), beams_);
    painter->restore();
}

void Rays::layDown(const QTransform& toBitmap) {
    if (fillWedges(beams_, toBitmap, rect(), colour_))
        return;
    // Stretched unevenly, the disc is no longer round: the painter fills the beams.
    beams_.fill(Qt::transparent);
    QPainter into(&beams_);
    into.setRenderHint(QPainter::Antialiasing);
    into.setTransform(toBitmap);
    into.setPen(Qt::NoPen);
    into.setBrush(colour_);
    for (int beam = 0; beam < beamCount; ++beam)
        into.drawPie(rect(), beam * fullTurn / beamCount, fullTurn / beamCount / 2);
}

} // namespace velmora::ui
