// What is drawn once into a bitmap and copied must look as the painter would draw it, and change when it does.
#include "platform/display/text.h"
#include "platform/platform_fixture.h"
#include "ui/backdrop.h"

#include <QGraphicsScene>
#include <QPainter>

namespace velmora {
namespace {

using Bitmaps = PlatformTest;

/// The stage painted into an image of `pixels`, stretched to fill it.
QImage paintStage(Node& stage, QSize pixels) {
    QGraphicsScene scene(stage.rect());
    scene.addItem(&stage);
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    scene.render(&painter, image.rect(), stage.rect(), Qt::IgnoreAspectRatio);
    painter.end();
    scene.removeItem(&stage);
    return image;
}

struct Difference {
    int largest = 0;
    int clearlyDifferent = 0; // pixels with a channel more than a quarter apart
};

Difference compare(const QImage& first, const QImage& second) {
    Difference difference;
    for (int row = 0; row < first.height(); ++row)
        for (int column = 0; column < first.width(); ++column) {
            const QRgb one = first.pixel(column, row);
            const QRgb other = second.pixel(column, row);
            const int apart = std::max({std::abs(qRed(one) - qRed(other)), std::abs(qGreen(one) - qGreen(other)),
                                        std::abs(qBlue(one) - qBlue(other))});
            difference.largest = std::max(difference.largest, apart);
            difference.clearlyDifferent += apart > 64;
        }
    return difference;
}

TEST_F(Bitmaps, TurningRaysLookAsThePaintersPiesWouldAtAnyTurnAndScale) {
    struct Case {
        QSize pixels;
        double rotation;
        QPointF centre;
    };
    const Case cases[] = {
        {{800, 480}, 0, {400, 240}},
        {{1280, 768}, 17.3, {400, 130}},
        {{1280, 768}, 44, {120, 400}}, // the disc's edge is on screen
        {{1000, 480}, 8, {400, 200}},  // stretched: round is no longer round
    };
    const QColor colour(255, 200, 40);
    for (const Case& at : cases) {
        auto& rays = stage.add<ui::Rays>(at.centre, colour, 300);
        rays.setRotation(at.rotation);
        const QImage laidDown = paintStage(stage, at.pixels);
        rays.remove();
        Node::destroyRemoved();

        QImage painted(at.pixels, QImage::Format_RGB32);
        painted.fill(Qt::black);
        QPainter painter(&painted);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(at.pixels.width() / stage.rect().width(), at.pixels.height() / stage.rect().height());
        painter.translate(at.centre);
        painter.rotate(at.rotation);
        painter.translate(-at.centre);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int beam = 0; beam < 12; ++beam)
            painter.drawPie(around(at.centre, 600, 600), beam * 480, 240);
        painter.end();

        const Difference difference = compare(laidDown, painted);
        SCOPED_TRACE(testing::Message() << at.pixels.width() << " x " << at.pixels.height() << ", turned by "
                                        << at.rotation);
        // Only the shading of the edges may differ a little.
        EXPECT_LT(difference.largest, 100);
        EXPECT_LT(difference.clearlyDifferent, at.pixels.width() * at.pixels.height() / 2000);
    }
}

TEST_F(Bitmaps, LargeTypeIsDrawnForEachLookOfItsWords) {
    // At 1.6 pixels a unit, 60 units are beyond the size whose letters the painter keeps.
    const QSize pixels(1280, 768);
    const QRectF top(100, 40, 600, 120);
    const QRectF bottom = top.translated(0, 240);
    stage.add<Text>("Welcome", top, TextStyle{.size = 60, .colour = Qt::red});
    auto& other = stage.add<Text>("Welcome", bottom, TextStyle{.size = 60, .colour = Qt::green});

    const auto count = [](const QImage& image, QRectF box, auto test) {
        int found = 0;
        const QRect area = QTransform::fromScale(1.6, 1.6).mapRect(box).toAlignedRect();
        for (int row = area.top(); row <= area.bottom(); ++row)
            for (int column = area.left(); column <= area.right(); ++column)
                found += test(image.pixel(column, row));
        return found;
    };
    const auto reddish = [](QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 50; };
    const auto greenish = [](QRgb pixel) { return qGreen(pixel) > 200 && qRed(pixel) < 50; };

    const QImage both = paintStage(stage, pixels);
    EXPECT_GT(count(both, top, reddish), 1000);
    EXPECT_EQ(count(both, top, greenish), 0);
    EXPECT_GT(count(both, bottom, greenish), 1000);
    EXPECT_EQ(count(both, bottom, reddish), 0);

    other.setText("Goodbye");
    const QImage changed = paintStage(stage, pixels);
    EXPECT_GT(compare(both, changed).clearlyDifferent, 1000) << "the new words are shown";
    EXPECT_GT(count(changed, bottom, greenish), 1000);
}

} // namespace
} // namespace velmora
