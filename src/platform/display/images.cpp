#include "platform/display/images.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace velmora {
namespace {

constexpr int jpegQuality = 80;
constexpr qint64 mostPixels = 50'000'000;
constexpr int longestSide = 2048;
constexpr int vectorSide = 384;

/// An SVG may name other files or repeat itself without end; a picture from outside may do neither.
bool isSelfContainedSvg(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::DTD || xml.name() == u"image" || xml.name() == u"use")
            return false;
    return !xml.hasError() && bytes.contains("<svg");
}

QImage decodeSvg(const QByteArray& bytes) {
    QSvgRenderer renderer(bytes);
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
    const char* format = bytes.startsWith("\xFF\xD8") ? "jpeg" : bytes.startsWith("\x89PNG") ? "png" : nullptr;
    if (!format)
        return isSelfContainedSvg(bytes) ? decodeSvg(bytes) : QImage();

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty() || qint64{size.width()} * size.height() > mostPixels)
        return {};
    if (std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

QByteArray encodeJpeg(const QImage& image) {
    QBuffer buffer;
    image.save(&buffer, "jpeg", jpegQuality);
    return buffer.data();
}

QImage capture(Node& node, QRectF region, QSize pixels) {
    QImage image(pixels.isEmpty() ? region.size().toSize() : pixels, QImage::Format_RGB32);
    image.fill(Qt::white);

    // For the moment of drawing, the node stands alone, upright and fully shown, in a scene of its own.
    QGraphicsItem* const parent = node.parentItem();
    const double scale = node.scale();
    const double rotation = node.rotation();
    const double opacity = node.opacity();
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
    studio.render(&painter, image.rect(), node.mapRectToScene(region), Qt::IgnoreAspectRatio);
    painter.end();

    studio.removeItem(&node);
    node.setParentItem(parent);
    node.setScale(scale);
    node.setRotation(rotation);
    node.setOpacity(opacity);
    node.setVisible(visible);
    return image;
}

} // namespace velmora
