/*
 * Puts graphics effects on nodes. Shadow and glow share one setup and differ in how often the
 * shadow is drawn, while tint and colour adjustment each give a colour function to one effect that
 * repaints the node's pixels. The node takes ownership of the new effect, and Qt deletes the one
 * it had.
 */
#include "platform/display/effects.h"

#include <QGraphicsEffect>
#include <QPainter>

namespace velmora {
namespace {

/// One centred shadow is too faint to read as a glow, so it is laid down several times.
class GlowEffect final : public QGraphicsDropShadowEffect {
    void draw(QPainter* painter) override {
        for (int pass = 0; pass < 3; ++pass)
            QGraphicsDropShadowEffect::draw(painter);
    }
};

/// Gives each pixel a new colour, and keeps its transparency.
class RecolourEffect final : public QGraphicsEffect {
public:
    explicit RecolourEffect(std::function<QColor(QColor)> recolour) : recolour_(std::move(recolour)) {}

private:
    void draw(QPainter* painter) override {
        QPoint offset;
        // Unpremultiplied pixels are needed here, because premultiplied ones hold colours already
        // darkened by their transparency.
        QImage image = sourcePixmap(Qt::DeviceCoordinates, &offset).toImage().convertToFormat(QImage::Format_ARGB32);
        // Each distinct pixel value is recoloured once and then looked up, which pays off on flat
        // areas.
        QHash<QRgb, QRgb> known;
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
            if (qAlpha(pixel) == 0)
                continue;
            // The colour bits come from the function and the alpha bits from the old pixel.
            if (!known.contains(pixel))
                known[pixel] = (recolour_(QColor::fromRgb(pixel)).rgb() & RGB_MASK) | (pixel & ~RGB_MASK);
            pixel = known[pixel];
        }
        painter->save();
        // The pixmap was taken in device coordinates, so the painter's transform must not be
        // applied a second time.
        painter->setWorldTransform({});
        painter->drawImage(offset, image);
        painter->restore();
    }

    std::function<QColor(QColor)> recolour_;
};

void setShadow(Node& node, QGraphicsDropShadowEffect* effect, QColor colour, QPointF offset, double blur) {
    effect->setColor(colour);
    effect->setOffset(offset);
    effect->setBlurRadius(blur);
    node.setGraphicsEffect(effect);
}

QColor adjusted(QColor colour, ColourAdjustment by) {
    // Greys report a hue of -1, taken as 0 here. Adding 360 keeps the remainder positive: hue 10
    // turned by -180 gives 190.
    const int hue = (std::max(colour.hslHue(), 0) + by.hue + 360) % 360;
    const int saturation = std::clamp(colour.hslSaturation() * (100 + by.saturation) / 100, 0, 255);
    colour = QColor::fromHsl(hue, saturation, colour.lightness());
    // Brightness shifts the value, then contrast stretches it around 128. A value of 100 with
    // brightness 20 and contrast 50 becomes 128 - 8 * 150 / 100 = 116.
    const auto level = [&](int value) {
        return std::clamp(128 + (value + by.brightness - 128) * (100 + by.contrast) / 100, 0, 255);
    };
    return {level(colour.red()), level(colour.green()), level(colour.blue())};
}

} // namespace

void setDropShadow(Node& node, QColor colour, QPointF offset, double blur) {
    setShadow(node, new QGraphicsDropShadowEffect, colour, offset, blur);
}

void setGlow(Node& node, QColor colour, double blur) {
    setShadow(node, new GlowEffect, colour, {}, blur);
}

void setTint(Node& node, QColor colour, double amount) {
    node.setGraphicsEffect(new RecolourEffect([=](QColor own) {
        // An amount of 0.25 takes a channel from 100 towards 200 as far as 125.
        const auto mix = [amount](int from, int to) { return qRound(std::lerp(from, to, amount)); };
        return QColor(mix(own.red(), colour.red()), mix(own.green(), colour.green()), mix(own.blue(), colour.blue()));
    }));
}

void setColourAdjustment(Node& node, ColourAdjustment adjustment) {
    node.setGraphicsEffect(new RecolourEffect([=](QColor own) { return adjusted(own, adjustment); }));
}

} // namespace velmora
