#include "ui/backdrop.h"

#include "platform/display/picture.h"
#include "platform/random.h"
#include "ui/painting.h"

#include <QPainterPath>
#include <QPointer>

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

/// Each channel of a premultiplied colour times `share` / 255, rounded, two channels at a time.
inline QRgb timesShare(QRgb colour, uint share) {
    uint redBlue = (colour & 0xff00ff) * share;
    redBlue = ((redBlue + ((redBlue >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    uint alphaGreen = ((colour >> 8) & 0xff00ff) * share;
    alphaGreen = (alphaGreen + ((alphaGreen >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return alphaGreen | redBlue;
}

/// `above` laid over `below`, both premultiplied, rounded as the painter rounds it.
inline QRgb over(QRgb below, QRgb above) {
    return above + timesShare(below, 255 - qAlpha(above));
}

/// A run of pixels wholly in a beam, over the sky.
void fullOver(QRgb* pixels, const QRgb* sky, int count, QRgb beam) {
    const uint keep = 255 - qAlpha(beam);
    for (int column = 0; column < count; ++column)
        pixels[column] = beam + timesShare(sky[column], keep);
}

QRgb scaled(QRgb colour, double share) {
    const auto channel = [share](int value) { return static_cast<int>(value * share + 0.5); };
    return qRgba(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)), channel(qAlpha(colour)));
}

/// Whether a disc drawn through `toBitmap` is still round.
bool keepsRound(const QTransform& toBitmap) {
    // Round stays round where the two axes keep their lengths and stay square to each other.
    const double scale = std::hypot(toBitmap.m11(), toBitmap.m12());
    const double tolerance = 1e-6 * scale * scale;
    const bool similar =
        std::abs(scale * scale - (toBitmap.m21() * toBitmap.m21() + toBitmap.m22() * toBitmap.m22())) < tolerance &&
        std::abs(toBitmap.m11() * toBitmap.m21() + toBitmap.m12() * toBitmap.m22()) < tolerance;
    return toBitmap.type() != QTransform::TxProject && similar && scale > 0;
}

/// Lays the beams down row by row: each is a wedge of the disc, filled where it covers a pixel wholly and shaded
/// along its edges. The painter's antialiased fill of shapes this large takes seven times as long. `toBitmap` must
/// keep the disc round.
///
/// With a sky `under` them, whose pixel at `skyOrigin` lies on the bitmap's first, the beams are laid over the sky in
/// the same pass, and the bitmap is opaque: one write a pixel, where a copy of the sky and a blend of the beams over
/// it would take three.
void fillWedges(QImage& bitmap, const QTransform& toBitmap, QRectF disc, QColor colour, const QImage* under = nullptr,
                QPoint skyOrigin = {}) {
    const double scale = std::hypot(toBitmap.m11(), toBitmap.m12());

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
        const QRgb* sky =
            under ? reinterpret_cast<const QRgb*>(under->constScanLine(row + skyOrigin.y())) + skyOrigin.x() : nullptr;
        // What lies between the beams: nothing, or the sky.
        const auto bare = [&](int from, int to) {
            if (sky)
                std::copy(sky + from, sky + to, pixels + from);
            else
                std::fill(pixels + from, pixels + to, QRgb(0));
        };
        // A pixel of a beam, over what lies beneath it.
        const auto lay = [&](int column, QRgb beam) { pixels[column] = sky ? over(sky[column], beam) : beam; };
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
            bare(0, width);
            for (const Run& run : runs)
                for (int column = run.first; column <= run.last; ++column)
                    pixels[column] =
                        over(pixels[column],
                             column >= run.firstWhole && column <= run.lastWhole ? full : shaded(run, column));
            continue;
        }
        int column = 0;
        for (const Run& run : runs) {
            bare(column, run.first);
            for (column = run.first; column < std::min(run.firstWhole, run.last + 1); ++column)
                lay(column, shaded(run, column));
            if (run.firstWhole <= run.lastWhole) {
                if (sky)
                    fullOver(pixels + run.firstWhole, sky + run.firstWhole, run.lastWhole + 1 - run.firstWhole, full);
                else
                    std::fill(pixels + run.firstWhole, pixels + run.lastWhole + 1, full);
                column = run.lastWhole + 1;
            }
            for (; column <= run.last; ++column)
                lay(column, shaded(run, column));
        }
        bare(column, width);
    }
}

/// Where a bitmap of `box`, drawn at its own size, lies on the device: at the whole pixel nearest its place.
QRect placed(const QTransform& toDevice, QRectF box) {
    const QRectF onScreen = toDevice.mapRect(box);
    return {QPoint(qRound(onScreen.x()), qRound(onScreen.y())), onScreen.size().toSize().expandedTo({1, 1})};
}

/// Sets the painter to draw in the device's own pixels.
void paintInPixels(QPainter& painter) {
    painter.setWorldTransform(painter.deviceTransform().inverted() * painter.worldTransform());
}

/// The device's pixels that the painter may change: its whole surface, cut to the clip.
QRect paintable(QPainter& painter) {
    const QPaintDevice& device = *painter.device();
    const double ratio = device.devicePixelRatio();
    QRect area(0, 0, qCeil(device.width() * ratio), qCeil(device.height() * ratio));
    if (painter.hasClipping()) {
        // Asked in the device's pixels, the clip's bounds are those of its rectangles, not of them turned.
        painter.save();
        paintInPixels(painter);
        area &= painter.clipBoundingRect().toAlignedRect();
        painter.restore();
    }
    return area;
}

/// The pixels that a node's box covers on the device, as far as the painter may change them.
QRect covered(QPainter& painter, const QTransform& toDevice, QRectF box) {
    return toDevice.mapRect(box).toAlignedRect() & paintable(painter);
}

/// The transform from `node`'s space to the device of a painter that paints `painting`.
QTransform toDeviceOf(const Node& node, const Node& painting, const QPainter& painter) {
    return node.sceneTransform() * painting.sceneTransform().inverted() * painter.deviceTransform();
}

} // namespace

void paintBackdrop(QPainter& painter, Sky sky) {
    painter.setPen(Qt::NoPen);
    sky == Day ? paintDay(painter) : paintNight(painter);
}

Backdrop::Backdrop(Sky sky) : Node(stageRect), sky_(sky) {
    setPaints();
    setBlocking();
    setCover();
}

namespace {

/// All backdrops of one sky share one bitmap, of the size they have on screen.
std::array<QImage, 2> skies;

/// Paints the rows from `first` up to `end` of a sky whose whole bitmap starts at `bits`. Each band paints the whole
/// landscape with the whole bitmap's transform, clipped to its rows, so the pixels are those of a sky painted at once.
void paintSkyRows(Sky sky, uchar* bits, QSize pixels, qsizetype bytesPerLine, int first, int end) {
    QImage whole(bits, pixels.width(), pixels.height(), bytesPerLine, QImage::Format_RGB32);
    QPainter into(&whole);
    into.setClipRect(QRect(0, first, pixels.width(), end - first));
    into.setRenderHint(QPainter::Antialiasing);
    into.scale(pixels.width() / stageRect.width(), pixels.height() / stageRect.height());
    paintBackdrop(into, sky);
}

QImage paintSky(Sky sky, QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    paintSkyRows(sky, image.bits(), pixels, image.bytesPerLine(), 0, pixels.height());
    return image;
}

/// A sky is made in bands side by side: it is the largest bitmap of a screen's first frame, the app's first frame
/// among them, and made whole it would keep that frame waiting for one thread.
constexpr qint64 pixelsABand = 256 * 1024;
constexpr int mostBands = 8;

} // namespace

int skyBands(QSize pixels) {
    return static_cast<int>(std::clamp<qint64>(qint64{pixels.width()} * pixels.height() / pixelsABand, 1, mostBands));
}

const QImage& Backdrop::bitmap(QSize pixels) const {
    QImage& bitmap = skies[sky_];
    if (bitmap.size() != pixels) {
        bitmap = {};
        bitmap = paintSky(sky_, pixels);
    }
    return bitmap;
}

namespace {
QString bandKey(Sky sky, QSize pixels, int first) {
    return QString("sky %1 %2x%3 rows %4").arg(sky).arg(pixels.width()).arg(pixels.height()).arg(first);
}
} // namespace

bool Backdrop::coming(QSize pixels) const {
    return skies[sky_].size() != pixels && preparing::coming(bandKey(sky_, pixels, 0));
}

void Backdrop::prepare(QSize pixels) const {
    if (skies[sky_].size() == pixels || coming(pixels))
        return;
    // The bitmap is taken here, on the painting thread, and each band writes its own rows of it.
    QImage image(pixels, QImage::Format_RGB32);
    uchar* const bits = image.bits();
    const qsizetype bytesPerLine = image.bytesPerLine();
    const int bands = skyBands(pixels);
    for (int band = 0; band < bands; ++band) {
        const int first = pixels.height() * band / bands;
        const int end = pixels.height() * (band + 1) / bands;
        preparing::add(
            bandKey(sky_, pixels, first),
            [sky = sky_, bits, pixels, bytesPerLine, first, end] {
                paintSkyRows(sky, bits, pixels, bytesPerLine, first, end);
                return QImage();
            },
            [sky = sky_, image](QImage&&) { skies[sky] = image; });
    }
}

const Rays* Backdrop::raysOver() const {
    const Node* parent = parentNode();

    if (!parent || !isVisible() || effectiveOpacity() < 1)
        return nullptr;
    const std::vector<Node*> siblings = parent->childNodes();
    const auto self = std::ranges::find(siblings, this);
    if (self == siblings.end() || self + 1 == siblings.end())
        return nullptr;
    const auto* rays = dynamic_cast<const Rays*>(*(self + 1));
    return rays && rays->isVisible() && rays->effectiveOpacity() >= 1 ? rays : nullptr;
}

void Backdrop::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QTransform toDevice = painter->deviceTransform();
    // What a cover hides is still prepared, for when the cover goes.
    if (preparing::gathers())
        return prepare(toDevice.mapRect(rect()).size().toSize().expandedTo({1, 1}));
    if (isHiddenByCover())
        return;
    const QSize pixels = toDevice.mapRect(rect()).size().toSize().expandedTo({1, 1});
    // The frame does not wait for a sky being made: it shows the sky at the size it has, or the colour at its top,
    // until it comes. It covers the stage, so nothing of the screen before may show through it.
    if (coming(pixels)) {
        if (skies[sky_].isNull())
            painter->fillRect(rect(), sky_ == Day ? QColor(0x9FDCFF) : QColor(0x2B2566));
        else
            painter->drawImage(rect(), skies[sky_]);
        return;
    }
    // Rays laid straight over the sky paint it with them in one pass; where they cover all of it, it is left to them.
    if (const Rays* rays = raysOver(); rays && rays->ready() && toDevice.type() <= QTransform::TxScale) {
        const QRect sky = placed(toDevice, rect()) & paintable(*painter);
        // A pixel's margin for the rounding of the two ways there.
        const QRect beams =
            toDeviceOf(*rays, *this, *painter).mapRect(rays->rect()).toAlignedRect().adjusted(1, 1, -1, -1);
        if (beams.contains(sky))
            return;
    }
    const QImage& image = bitmap(pixels);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 || toDevice.m22() <= 0) {
        painter->drawImage(rect(), image);
        return;
    }
    painter->save();
    paintInPixels(*painter);
    painter->drawImage(placed(toDevice, rect()).topLeft(), image);
    painter->restore();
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

const Backdrop* Rays::skyBeneath() const {
    const Node* parent = parentNode();
    if (!parent)
        return nullptr;
    const std::vector<Node*> siblings = parent->childNodes();
    const auto self = std::ranges::find(siblings, this);
    if (self == siblings.end() || self == siblings.begin())
        return nullptr;
    const auto* sky = dynamic_cast<const Backdrop*>(*(self - 1));
    return sky && sky->raysOver() == this ? sky : nullptr;
}

void Rays::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // What a cover hides is still prepared, for when the cover goes.
    if (preparing::gathers())
        return prepareStore(*painter);
    // The frame does not wait for a store being made: the beams show from the frame after it comes.
    if (isHiddenByCover() || !ready())
        return;
    const QTransform toDevice = painter->deviceTransform();
    QRect area = covered(*painter, toDevice, rect());
    // Straight over a sky that is drawn at its own size, the beams are laid over it in one pass.
    const QImage* sky = nullptr;
    QPoint skyOrigin;
    if (const Backdrop* backdrop = skyBeneath()) {
        const QTransform skyToDevice = toDeviceOf(*backdrop, *this, *painter);
        if (skyToDevice.type() <= QTransform::TxScale && skyToDevice.m11() > 0 && skyToDevice.m22() > 0 &&
            !backdrop->coming(placed(skyToDevice, backdrop->rect()).size())) {
            const QRect placement = placed(skyToDevice, backdrop->rect());
            sky = &backdrop->bitmap(placement.size());
            area &= placement;
            skyOrigin = area.topLeft() - placement.topLeft();
        }
    }
    if (area.isEmpty())
        return;

    // The beams cover much of the screen and turn at every frame, so they are laid down in a bitmap of their own,
    // kept from frame to frame, and copied. The store only grows, so that a changing size takes no new one.
    const QTransform toBitmap = toDevice * QTransform::fromTranslate(-area.x(), -area.y());
    const QImage::Format format = sky ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    const qint64 skyKey = sky ? sky->cacheKey() : 0;
    if (beams_.size() != area.size() || beams_.format() != format || laidDownAt_ != toBitmap || laidOver_ != skyKey ||
        laidFrom_ != skyOrigin) {
        if (store_.width() < area.width() || store_.height() < area.height())
            store_ = QImage(store_.size().expandedTo(area.size()), QImage::Format_ARGB32_Premultiplied);
        beams_ = QImage(store_.bits(), area.width(), area.height(), store_.bytesPerLine(), format);
        layDown(toBitmap, sky, skyOrigin);
        laidDownAt_ = toBitmap;
        laidOver_ = skyKey;
        laidFrom_ = skyOrigin;
    }

    painter->save();
    paintInPixels(*painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage(area.topLeft(), beams_);
    painter->restore();
}

void Rays::prepareStore(const QPainter& painter) {
    // Over a sky the beams never need more than the sky's place on screen. A store of that size is taken and
    // touched on the pool, so that the frame that first shows the beams does not wait on fresh pages.
    const Backdrop* backdrop = skyBeneath();
    if (!backdrop)
        return;
    const QTransform skyToDevice = toDeviceOf(*backdrop, *this, painter);
    if (skyToDevice.type() > QTransform::TxScale || skyToDevice.m11() <= 0 || skyToDevice.m22() <= 0)
        return;
    const QSize size = placed(skyToDevice, backdrop->rect()).size();
    if (size.isEmpty() || (store_.width() >= size.width() && store_.height() >= size.height()))
        return;
    const QSize wanted = store_.size().expandedTo(size);
    storeComing_ = true;
    preparing::add(
        QStringLiteral("rays store %1 %2x%3").arg(quintptr(this)).arg(wanted.width()).arg(wanted.height()),
        [wanted] {
            QImage store(wanted, QImage::Format_ARGB32_Premultiplied);
            store.fill(Qt::transparent);
            return store;
        },
        [self = QPointer<Rays>(this)](QImage&& store) {
            if (self)
                self->takeStore(std::move(store));
        });
}

void Rays::takeStore(QImage&& store) {
    storeComing_ = false;
    if (store.width() < store_.width() || store.height() < store_.height())
        return;
    // The beams lay in the old store: they are laid down again in the new one.
    beams_ = QImage();
    store_ = std::move(store);
}

void Rays::layDown(const QTransform& toBitmap, const QImage* sky, QPoint skyOrigin) {
    if (keepsRound(toBitmap)) {
        // The beams turn at every frame over much of the screen: their rows are laid in bands side by side.
        uchar* const bits = beams_.bits();
        inBands(beams_.height(), skyBands(beams_.size()), [&](int first, int end) {
            QImage band(bits + first * beams_.bytesPerLine(), beams_.width(), end - first, beams_.bytesPerLine(),
                        beams_.format());
            fillWedges(band, toBitmap * QTransform::fromTranslate(0, -first), rect(), colour_, sky,
                       skyOrigin + QPoint(0, first));
        });
        return;
    }
    // Stretched unevenly, the disc is no longer round: the painter fills the beams.
    QPainter into(&beams_);
    if (sky) {
        into.setCompositionMode(QPainter::CompositionMode_Source);
        into.drawImage(QPoint(), *sky, QRect(skyOrigin, beams_.size()));
        into.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        beams_.fill(Qt::transparent);
    }
    into.setRenderHint(QPainter::Antialiasing);
    into.setTransform(toBitmap);
    into.setPen(Qt::NoPen);
    into.setBrush(colour_);
    for (int beam = 0; beam < beamCount; ++beam)
        into.drawPie(rect(), beam * fullTurn / beamCount, fullTurn / beamCount / 2);
}

} // namespace velmora::ui
