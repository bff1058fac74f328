// What is drawn once into a bitmap and copied must look as the painter would draw it, and change when it does.
#include "platform/display/drawing.h"
#include "platform/display/images.h"
#include "platform/display/picture.h"
#include "platform/display/stage.h"
#include "platform/display/text.h"
#include "platform/platform_fixture.h"
#include "ui/backdrop.h"
#include "ui/panels.h"
#include "ui/theme.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <atomic>
#include <mutex>
#include <set>

namespace velmora {
namespace {

using Bitmaps = PlatformTest;

/// Shows the window at 1280 x 768 pixels, painting as the app's does.
void showAtAppSize(Stage& window) {
    window.resize(1280, 768);
    window.show();
    QCoreApplication::processEvents();
}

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

TEST_F(Bitmaps, RaysOverABackdropLookAsTheirBeamsBlendedOverItsSky) {
    struct Case {
        double radius;
        double rotation;
        double opacity;
    };
    const Case cases[] = {
        {560, 0, 1},    // they cover the whole sky, and lay it down with the beams
        {560, 23.5, 1}, // turned
        {200, 12, 1},   // the sky shows around them
        {560, 30, 0.5}, // fading, they are blended as they are
    };
    const QSize pixels(1280, 768);
    const QColor colour(255, 255, 255, 70);
    for (const Case& at : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << at.radius << ", turned by " << at.rotation << ", opacity "
                                        << at.opacity);
        stage.add<ui::Backdrop>(ui::Night);
        auto& rays = stage.add<ui::Rays>(QPointF(400, 130), colour, at.radius);
        rays.setRotation(at.rotation);
        rays.setOpacity(at.opacity);
        const QImage together = paintStage(stage, pixels);
        stage.clear();
        Node::destroyRemoved();

        // The sky alone, and the painter's pies over it.
        stage.add<ui::Backdrop>(ui::Night);
        QImage apart = paintStage(stage, pixels);
        stage.clear();
        Node::destroyRemoved();
        QPainter painter(&apart);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(at.opacity);
        painter.scale(1.6, 1.6);
        painter.translate(400, 130);
        painter.rotate(at.rotation);
        painter.translate(-400, -130);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (int beam = 0; beam < 12; ++beam)
            painter.drawPie(around({400, 130}, 2 * at.radius, 2 * at.radius), beam * 480, 240);
        painter.end();

        const Difference difference = compare(together, apart);
        EXPECT_LT(difference.largest, 40);
        EXPECT_EQ(difference.clearlyDifferent, 0);
    }
}

TEST_F(Bitmaps, WhatACoverHidesIsLeftOutOnlyWhereItIsWhollyHidden) {
    // A red photo over the whole stage, and a night backdrop placed about it in turn.
    QImage photo(80, 48, QImage::Format_RGB32);
    photo.fill(Qt::red);
    struct Case {
        const char* what;
        std::function<void(Node& stage)> place;
        bool redShows;
    };
    const Case cases[] = {
        {"over it", [](Node& over) { over.add<ui::Backdrop>(ui::Night); }, false},
        {"over it, half faded", [](Node& over) { over.add<ui::Backdrop>(ui::Night).setOpacity(0.5); }, true},
        {"over it, hidden", [](Node& over) { over.add<ui::Backdrop>(ui::Night).setVisible(false); }, true},
        {"over it, moved aside", [](Node& over) { over.add<ui::Backdrop>(ui::Night).setPos(200, 0); }, true},
        {"within a rounded mask",
         [](Node& over) {
             auto& frame = over.add<Node>(stageRect);
             frame.maskToBox(40);
             frame.add<ui::Backdrop>(ui::Night);
         },
         true},
        {"beneath it", [](Node& over) { over.add<ui::Backdrop>(ui::Night).setZValue(-1); }, true},
    };
    for (const Case& at : cases) {
        SCOPED_TRACE(at.what);
        stage.add<Picture>(photo, stageRect);
        at.place(stage);
        const QImage painted = paintStage(stage, {800, 480});
        stage.clear();
        Node::destroyRemoved();
        int red = 0;
        for (int row = 0; row < painted.height(); row += 4)
            for (int column = 0; column < painted.width(); column += 4)
                red += qRed(painted.pixel(column, row)) > 120 && qGreen(painted.pixel(column, row)) < 60;
        EXPECT_EQ(red > 0, at.redShows);
    }
}

TEST_F(Bitmaps, ASkyMadeInBandsBeforeAFrameIsTheSkyPaintedAtOnce) {
    // Sizes whose rows the bands share out evenly and unevenly, and one small enough for a single band.
    const QSize sizes[] = {{1200, 720}, {1920, 1080}, {1001, 613}, {400, 240}};
    for (const ui::Sky sky : {ui::Day, ui::Night})
        for (const QSize pixels : sizes) {
            SCOPED_TRACE(QString("sky %1 at %2 x %3").arg(sky).arg(pixels.width()).arg(pixels.height()).toStdString());
            QImage atOnce(pixels, QImage::Format_RGB32);
            QPainter painter(&atOnce);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(pixels.width() / stageRect.width(), pixels.height() / stageRect.height());
            ui::paintBackdrop(painter, sky);
            painter.end();

            const ui::Backdrop backdrop(sky);
            preparing::gatherAndMake([&] { backdrop.prepare(pixels); });
            EXPECT_EQ(backdrop.bitmap(pixels), atOnce);
        }
    EXPECT_GT(ui::skyBands({1200, 720}), 1);
    EXPECT_EQ(ui::skyBands({400, 240}), 1);
}

TEST_F(Bitmaps, AFrameWhoseBitmapsWereMadeBeforeItLooksAsTheStagesPicture) {
    Stage window;
    showAtAppSize(window);
    Node& shown = window.root();
    shown.add<ui::Backdrop>(ui::Day);
    shown.add<ui::Rays>(QPointF(400, 130));
    shown.add<ui::Panel>(QRectF(100, 80, 300, 200), ui::paper, 30, 6).setOutline(ui::gold, 4);
    shown.add<ui::Belt>(QColor(0xFF9900), QRectF(450, 100, 200, 100));
    shown.add<Picture>("tiger-face", QRectF(500, 250, 150, 150));
    shown
        .add<Drawing>(QRectF(100, 320, 300, 120),
                      [](QPainter& painter, QRectF box) {
                          painter.setBrush(ui::blue);
                          painter.drawEllipse(box);
                      })
        .keepAsPixels();

    // Painting the window makes its bitmaps on the thread pool; the frame once they have come looks as the stage's
    // picture, which draws them as it goes.
    window.viewport()->grab();
    preparing::settle();
    const QImage frame = window.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = window.picture(1.6);
    ASSERT_EQ(frame.size(), picture.size());
    const Difference difference = compare(frame, picture);
    EXPECT_EQ(difference.clearlyDifferent, 0);
    window.root().clear();
    Node::destroyRemoved();
}

TEST_F(Bitmaps, WhatComesIntoSightHasItsBitmapMadeOffThePaintingThreadBeforeTheFrame) {
    Stage window;
    showAtAppSize(window);
    const struct {
        const char* how;
        std::function<void(Node&)> hide;
        std::function<void(Node&)> show;
    } cases[] = {
        {"hidden, then shown", [](Node& node) { node.setVisible(false); }, [](Node& node) { node.setVisible(true); }},
        {"its parent hidden, then shown", [](Node& node) { node.parentNode()->setVisible(false); },
         [](Node& node) { node.parentNode()->setVisible(true); }},
        // Nothing new arrives as it slides or fades in, so it is made while it still waits.
        {"beyond the stage's edge, then slid in", [](Node& node) { node.parentNode()->setX(900); },
         [](Node& node) { node.parentNode()->setX(0); }},
        // Made in the frame in which the fade begins, while it is still wholly transparent, so that the next frame, the
        // first with any opacity, waits for nothing.
        {"wholly transparent, then fading in",
         [](Node& node) {
             node.parentNode()->setOpacity(0);
             node.life().tween(*node.parentNode(), {.alpha = 1, .ms = 100, .delay = 200});
         },
         [this](Node& node) {
             run(200);
             EXPECT_EQ(node.parentNode()->opacity(), 0);
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.how);
        // Written by whichever worker of the pool draws it.
        std::atomic<bool> drawnHere = false;
        std::atomic<bool> drawn = false;
        Node& holder = window.root().add<Node>(QRectF(0, 0, 800, 480));
        Drawing& drawing = holder.add<Drawing>(QRectF(100, 100, 300, 200), [&](QPainter& painter, QRectF box) {
            drawn = true;
            if (preparing::onPaintingThread())
                drawnHere = true;
            painter.fillRect(box, ui::blue);
        });
        drawing.keepAsPixels();
        each.hide(drawing);
        // The scene tells what it has just taken in that it is shown, at the next turn of the events.
        QCoreApplication::processEvents();
        window.viewport()->grab();
        each.show(drawing);
        window.viewport()->grab();
        preparing::settle();
        window.viewport()->grab();
        EXPECT_TRUE(drawn);
        EXPECT_FALSE(drawnHere);
        window.root().clear();
        Node::destroyRemoved();
    }
}

TEST_F(Bitmaps, WhatGrowsHasItsBitmapsMadeOffThePaintingThreadForEachSizeItGrowsThrough) {
    Stage window;
    showAtAppSize(window);
    // Written by the workers of the pool, several at once.
    std::mutex drawnAt;
    std::set<int> widths;
    std::atomic<bool> drawnHere = false;
    Node& holder = window.root().add<Node>(QRectF(200, 100, 400, 280));
    Drawing& drawing = holder.add<Drawing>(QRectF(50, 40, 300, 200), [&](QPainter& painter, QRectF box) {
        {
            const std::lock_guard lock(drawnAt);
            widths.insert(painter.device()->width());
        }
        if (preparing::onPaintingThread())
            drawnHere = true;
        painter.fillRect(box, ui::blue);
    });
    drawing.keepAsPixels();
    QCoreApplication::processEvents();
    window.viewport()->grab();
    preparing::settle();
    const auto sizesDrawn = [&] {
        const std::lock_guard lock(drawnAt);
        return widths.size();
    };
    ASSERT_EQ(sizesDrawn(), 1);
    // It grows past two steps of the bitmaps' sizes, beyond its final size on the way.
    holder.life().tween(holder, {.scale = 1.5, .ms = 400, .ease = ease::backOut});
    for (int frame = 0; frame < 30; ++frame) {
        run(16);
        window.viewport()->grab();
    }
    preparing::settle();
    EXPECT_DOUBLE_EQ(holder.scale(), 1.5);
    EXPECT_GE(sizesDrawn(), 3);
    EXPECT_FALSE(drawnHere);
}

TEST_F(Bitmaps, AFrameShowsWhatIsReadyWhileThePoolIsStillMakingTheRest) {
    Stage window;
    showAtAppSize(window);
    window.root().add<ui::Backdrop>(ui::Night);
    window.viewport()->grab();
    // A drawing whose making the test holds back, as a slow one on a busy machine is held.
    QSemaphore letGo;
    std::atomic<bool> made = false;
    window.root()
        .add<Drawing>(QRectF(100, 100, 300, 200),
                      [&](QPainter& painter, QRectF box) {
                          // Bounded, so that a frame that waits for it still ends.
                          letGo.tryAcquire(1, 10'000);
                          painter.fillRect(box, Qt::red);
                          made = true;
                      })
        .keepAsPixels();
    const auto redAtTheDrawing = [&window] {
        const QImage frame = window.viewport()->grab().toImage();
        const QRgb middle = frame.pixel(QTransform::fromScale(1.6, 1.6).map(QPointF(250, 200)).toPoint());
        return qRed(middle) > 200 && qGreen(middle) < 50;
    };

    // The frames go on while it is made, showing the night where it will be.
    EXPECT_FALSE(redAtTheDrawing());
    EXPECT_FALSE(made) << "a frame waited for the pool";
    EXPECT_FALSE(redAtTheDrawing());
    letGo.release();
    preparing::settle();
    EXPECT_TRUE(made);
    EXPECT_TRUE(redAtTheDrawing());
    window.root().clear();
    Node::destroyRemoved();
}

TEST_F(Bitmaps, ASkyStillBeingMadeShowsTheColourAtItsTop) {
    Stage window;
    showAtAppSize(window);
    window.root().add<ui::Backdrop>(ui::Day);
    window.viewport()->grab();
    // Every thread of the pool is kept busy for a while, so that the night is still being made as the frame is painted.
    QThreadPool& pool = *QThreadPool::globalInstance();
    QSemaphore letGo;
    for (int thread = 0; thread < pool.maxThreadCount(); ++thread)
        pool.start([&letGo] { letGo.tryAcquire(1, 5000); });
    window.root().clear();
    window.root().add<ui::Backdrop>(ui::Night);
    const QImage frame = window.viewport()->grab().toImage();
    letGo.release(pool.maxThreadCount());
    // The night's top, not the day's nor whatever the window held.
    const QRgb top = frame.pixel(640, 2);
    EXPECT_NEAR(qRed(top), 0x2B, 8);
    EXPECT_NEAR(qGreen(top), 0x25, 8);
    EXPECT_NEAR(qBlue(top), 0x66, 8);
    preparing::settle();
    pool.waitForDone();
    window.root().clear();
    Node::destroyRemoved();
}

TEST_F(Bitmaps, LargeTypeNewlyShownHasItsBitmapMadeOffThePaintingThreadBeforeTheFrame) {
    // A belt's name as the belt introduction shows it in a 1920 x 1080 window, where its letters are too large for
    // the painter to keep: at rest, grown as the belt strikes, and marked up over two lines.
    const struct {
        const char* what;
        QString words;
        bool rich;
        QRectF box;
        double scale;
    } cases[] = {
        {"at rest", "White Belt", false, {0, 204, 200, 44}, 1},
        {"grown", "White Belt", false, {0, 204, 200, 44}, 1.25},
        {"marked up", "<b>White</b> Belt<br><i>level 1</i>", true, {0, 150, 300, 100}, 1},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        auto& words = stage.add<Text>(QString(), each.box, ui::title(30, ui::white));
        if (each.rich)
            words.setRichText(each.words);
        else
            words.setText(each.words);
        words.setScale(each.scale);
        // Painted as the stage paints before a frame, onto a pixel that nothing shows, with the window's transform.
        QImage nowhere(1, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&nowhere);
        painter.setWorldTransform(words.sceneTransform() * QTransform::fromScale(2.25, 2.25));
        preparing::gatherAndMake([&] { words.paint(&painter, nullptr, nullptr); });
        const QPixmap made = words.bitmap();
        ASSERT_FALSE(made.isNull()) << "the bitmap is made before the frame";

        // The frame copies it rather than making it again.
        words.paint(&painter, nullptr, nullptr);
        EXPECT_EQ(words.bitmap().cacheKey(), made.cacheKey());

        // Dropped, it is made again in the frame, on the painting thread, with the very same pixels.
        words.setStyle(words.style());
        ASSERT_TRUE(words.bitmap().isNull());
        words.paint(&painter, nullptr, nullptr);
        const QPixmap drawnHere = words.bitmap();
        ASSERT_FALSE(drawnHere.isNull());
        EXPECT_NE(drawnHere.cacheKey(), made.cacheKey());
        EXPECT_EQ(drawnHere.toImage(), made.toImage());
        stage.clear();
        Node::destroyRemoved();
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

TEST_F(Bitmaps, PhotosAreDecodedOffThePaintingThreadAndHandedOverOnIt) {
    QImage photo(1600, 960, QImage::Format_RGB32);
    photo.fill(QColor(200, 40, 40));
    const QByteArray jpeg = encodeJpeg(photo);
    struct Handed {
        QSize size;
        bool onPaintingThread = false;
    };
    std::vector<Handed> handed;
    const auto decode = [&](const QByteArray& bytes) {
        decodeImageOffThread(bytes, [&handed](QImage&& image) {
            handed.push_back({image.size(), preparing::onPaintingThread()});
        });
    };

    for (const bool atSettle : {true, false}) {
        SCOPED_TRACE(atSettle ? "at the end of a step" : "as soon as it is made");
        handed.clear();
        handOverDecodedAtSettle(atSettle);
        decode(jpeg);
        decode("not a picture");
        decode(jpeg.left(10));
        EXPECT_TRUE(handed.empty()) << "nothing is decoded while the painting thread waits";
        if (atSettle) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
            EXPECT_TRUE(handed.empty()) << "under the driver a photo comes only when the step ends";
            handOverDecoded();
        } else {
            QThreadPool::globalInstance()->waitForDone();
            for (int turn = 0; turn < 100 && handed.size() < 3; ++turn)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        }
        ASSERT_EQ(handed.size(), 3u);
        if (atSettle) {
            EXPECT_EQ(handed[0].size, QSize(1600, 960));
            EXPECT_TRUE(handed[1].size.isEmpty() && handed[2].size.isEmpty()) << "what is not a photo gives none";
        }
        EXPECT_TRUE(std::ranges::all_of(handed, &Handed::onPaintingThread));
        handOverDecoded();
        EXPECT_EQ(handed.size(), 3u) << "each is handed over once";
    }
    handOverDecodedAtSettle(false);
}

} // namespace
} // namespace velmora
