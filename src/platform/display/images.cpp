/*
 * Decodes pictures from outside, encodes JPEGs and draws nodes into bitmaps. Off-thread decodings
 * wait in a queue that the painting thread owns; the pool fills in the image and signals a
 * semaphore. The picture is then handed over by a queued call or by `handOverDecoded`, whichever
 * comes first.
 */
#include "platform/display/images.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QXmlStreamReader>

#include <deque>
#include <memory>

namespace velmora {
namespace {

constexpr int jpegQuality = 80;
constexpr qint64 mostPixels = 50'000'000;
constexpr int longestSide = 2048;
constexpr int vectorSide = 384;

/// An SVG may name other files or repeat itself without end; a picture from outside may do neither.
bool isSelfContainedSvg(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    // A parse error also ends the loop, and is caught by the check after it. Names are compared
    // without their prefix, so `svg:use` is refused as well.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::DTD || xml.name() == u"image" || xml.name() == u"use")
            return false;
    return !xml.hasError() && bytes.contains("<svg");
}

QImage decodeSvg(const QByteArray& bytes) {
    QSvgRenderer renderer(bytes);
    // The longer side becomes 384: a view box of 200 by 100 is drawn at 384 by 192.
    QImage image(renderer.viewBox().size().scaled(vectorSide, vectorSide, Qt::KeepAspectRatio),
                 QImage::Format_ARGB32_Premultiplied);
    if (!renderer.isValid() || renderer.viewBox().isEmpty() || image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

QImage decodeImage(const QByteArray& bytes) {
    // The first bytes choose the format, and the reader is told it, so nothing but JPEG and PNG
    // gets that far. Other bytes must pass as SVG.
    const char* format = bytes.startsWith("\xFF\xD8") ? "jpeg" : bytes.startsWith("\x89PNG") ? "png" : nullptr;
    if (!format)
        return isSelfContainedSvg(bytes) ? decodeSvg(bytes) : QImage();

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The size is checked before the pixels are decoded, in 64 bits so that the product cannot
    // overflow. 10000 by 5000 just passes; one more row is refused.
    if (size.isEmpty() || qint64{size.width()} * size.height() > mostPixels)
        return {};
    if (std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

namespace {
struct Decoding {
    QByteArray bytes;
    std::function<void(QImage&&)> done;
    QImage image;
    // Released once `image` is written; acquiring it makes the image ready to read on the other
    // thread.
    QSemaphore made;
    bool handedOver = false;
};

/// Decodings not yet handed over, in the order they were asked for; only the painting thread touches it.
std::deque<std::shared_ptr<Decoding>> decodings;
bool atSettleOnly = false;

void handOver(const std::shared_ptr<Decoding>& decoding) {
    // Both the queued call and `handOverDecoded` may arrive here with the same decoding; the
    // second does nothing.
    if (std::exchange(decoding->handedOver, true))
        return;
    // Taken off the queue before `done` runs, as `done` may itself ask for another decoding.
    std::erase(decodings, decoding);
    decoding->done(std::move(decoding->image));
}
} // namespace

void decodeImageOffThread(QByteArray bytes, std::function<void(QImage&&)> done) {
    auto decoding = std::make_shared<Decoding>();
    decoding->bytes = std::move(bytes);
    decoding->done = std::move(done);
    decodings.push_back(decoding);
    // Read here, on the calling thread, so that a later switch changes new decodings and not those
    // under way.
    const bool handsBack = !atSettleOnly;
    QThreadPool::globalInstance()->start([decoding, handsBack] {
        decoding->image = decodeImage(std::exchange(decoding->bytes, {}));
        decoding->made.release();
        if (handsBack)
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [decoding] { handOver(decoding); }, Qt::QueuedConnection);
    });
}

void handOverDecoded() {
    // The front is looked up afresh each time, so decodings that a `done` adds are waited for too.
    while (!decodings.empty()) {
        const std::shared_ptr<Decoding> first = decodings.front();
        first->made.acquire();
        // Held until handed over, so that a queued hand-over finds it made.
        first->made.release();
        handOver(first);
    }
}

void handOverDecodedAtSettle(bool atSettle) {
    atSettleOnly = atSettle;
}

QByteArray encodeJpeg(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "jpeg", jpegQuality);
    return buffer.data();
}

QImage capture(Node& node, QRectF region, QSize pixels) {
    // `pixels` sets the size exactly, stretching if need be: a region of 200 by 100 put into 400
    // by 400 is doubled across and quadrupled down.
    QImage image(pixels.isEmpty() ? region.size().toSize() : pixels, QImage::Format_RGB32);
    image.fill(Qt::white);

    // For the moment of drawing, the node stands alone, upright and fully shown, in a scene of its own.
    QGraphicsItem* const parent = node.parentItem();
    const double scale = node.scale();
    const double rotation = node.rotation();
    const double opacity = node.opacity();
    // Asks about the node relative to its parent, so a hidden ancestor is not mistaken for the
    // node's own state.
    const bool visible = node.isVisibleTo(parent);
    QGraphicsScene studio;
    studio.setItemIndexMethod(QGraphicsScene::NoIndex);
    node.setParentItem(nullptr);
    studio.addItem(&node);
    node.setScale(1);
    node.setRotation(0);
    node.setOpacity(1);
    node.show();

    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The position was not reset, so the region has to be mapped from the node into the scene.
    studio.render(&painter, image.rect(), node.mapRectToScene(region), Qt::IgnoreAspectRatio);
    painter.end();

    // Must come before `studio` goes out of scope, because a scene deletes the items still in it.
    studio.removeItem(&node);
    node.setParentItem(parent);
    node.setScale(scale);
    node.setRotation(rotation);
    node.setOpacity(opacity);
    node.setVisible(visible);
    return image;
}

} // namespace velmora
