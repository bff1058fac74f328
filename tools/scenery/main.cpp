// velmora-scenery LANDSCAPE SEED FILE: paints the calm night scene that lies behind a topic's questions.

#include "platform/random.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

using velmora::Random;

constexpr int width = 800;
constexpr int height = 480;
constexpr int pixelsPerUnit = 2;

void paintSky(QPainter& painter, Random& random) {
    // One shift serves both colours, so they keep their distance in hue. Their hues are near 245
    // and 251, so the results stay well inside the range that `fromHsl` takes.
    const int shift = random.between(-26, 14);
    const auto shifted = [shift](QColor colour) {
        return QColor::fromHsl(colour.hslHue() + shift, colour.hslSaturation(), colour.lightness());
    };
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, shifted(0x2B2566));
    sky.setColorAt(1, shifted(0x5540B0));
    painter.fillRect(0, 0, width, height, sky);

    for (int star = 0; star < 60; ++star) {
        painter.setBrush(QColor(255, 255, 255, random.between(35, 120)));
        // Braces fix the order of the two draws, x before y, so a seed gives the same stars
        // whatever the compiler.
        const QPointF centre{random.fraction() * width, random.fraction() * 310};
        const double radius = 0.8 + random.fraction() * 1.2;
        painter.drawEllipse(centre, radius, radius);
    }
}

/// One shape of a skyline, standing on the bottom edge with its top at `top`.
using Feature = void (*)(QPainterPath& skyline, QPointF top, Random& random);

void mountain(QPainterPath& skyline, QPointF top, Random&) {
    // A top at 255 gives 292 to either side at the bottom edge, more than the spacing of 230, so
    // neighbours overlap.
    const double spread = 1.3 * (height - top.y());
    skyline.addPolygon({{top, {top.x() + spread, height}, {top.x() - spread, height}}});
}

void hill(QPainterPath& skyline, QPointF top, Random& random) {
    // The centre lies 280 below `top` and the ellipse reaches up 240, so the crest is 40 below
    // `top`.
    skyline.addEllipse(QPointF(top.x(), top.y() + 280), random.between(200, 300), 240);
}

void pine(QPainterPath& skyline, QPointF top, Random&) {
    // Tiers start 30 apart but are 56 high, so each covers the foot of the one above. A top at 255
    // takes eight.
    for (int tier = 0; top.y() + 30 * tier < height; ++tier) {
        const QPointF tip = top + QPointF(0, 30 * tier);
        const double spread = 22 + 7 * tier;
        skyline.addPolygon({{tip, tip + QPointF(spread, 56), tip + QPointF(-spread, 56)}});
    }
}

void house(QPainterPath& skyline, QPointF top, Random& random) {
    const double half = random.between(22, 34);
    // The draw is 0 or 1: a flat roof level with the tip, or one that falls at 45 degrees.
    const double eaves = top.y() + 30 + random.between(0, 1) * half;
    skyline.addPolygon({{top + QPointF(0, 30),
                         {top.x() + half, eaves},
                         {top.x() + half, height},
                         {top.x() - half, height},
                         {top.x() - half, eaves}}});
}

struct Landscape {
    Feature feature;
    int spacing;
};

const std::map<QString, Landscape> landscapes{
    {"mountains", {mountain, 230}}, {"hills", {hill, 280}}, {"forest", {pine, 74}}, {"town", {house, 62}}};

void paintLand(QPainter& painter, const Landscape& landscape, Random& random) {
    // The lower skyline is painted over the higher one, and as both are translucent, the land
    // darkens where they overlap.
    for (const int horizon : {255, 325}) {
        QPainterPath skyline;
        // Features overlap within one path, and the default odd-even rule would leave holes there.
        skyline.setFillRule(Qt::WindingFill);
        // Starts up to one spacing left of the picture and runs on past its right edge, so that
        // neither side is left bare.
        for (int x = -random.between(0, landscape.spacing); x < width + landscape.spacing; x += landscape.spacing)
            landscape.feature(skyline, QPointF(x, horizon + random.between(-25, 40)), random);
        painter.fillPath(skyline, QColor(20, 16, 60, 46));
    }
    painter.setBrush(QColor(0x231D55));
    painter.drawEllipse(QPointF(random.between(300, 500), 520), 900, 135);
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4 || !landscapes.contains(arguments[1])) {
        qCritical("usage: velmora-scenery mountains|hills|forest|town SEED FILE");
        return 2;
    }

    std::uint64_t seed = 0;
    // Makes a seed of any text: "ab" gives 97 * 31 + 98 = 3105. Long texts wrap around, which is
    // well defined for unsigned numbers.
    for (const QChar letter : arguments[2])
        seed = seed * 31 + letter.unicode();
    Random random(seed);

    QImage image(width * pixelsPerUnit, height * pixelsPerUnit, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.scale(pixelsPerUnit, pixelsPerUnit);
    // Sky and land draw from the same `random` in turn, so one more draw in the sky would change
    // the land of every seed.
    paintSky(painter, random);
    paintLand(painter, landscapes.at(arguments[1]), random);
    // Painting must be finished before the image is saved.
    painter.end();
    return image.save(arguments[3], "JPEG", 92) ? 0 : 1;
}
