/*
 * Draws the shared shapes: slabs, glyphs and belts. A slab is normally filled once under a text
 * key made from its looks and then copied, but a layered one is filled directly while it fades.
 * Glyphs and belts are described in small coordinate systems of their own, which are moved and
 * scaled to fit the box, so their line widths grow with them.
 */
#include "ui/painting.h"

#include "platform/display/picture.h"

#include <QPainterPath>

namespace velmora::ui {
namespace {

/// The strokes of a glyph in a square from -1 to 1.
std::vector<QPolygonF> strokesOf(Glyph glyph) {
    using Line = QList<QPointF>;
    switch (glyph) {
    case Glyph::Back:
        return {Line{{0.35, -0.8}, {-0.45, 0}, {0.35, 0.8}}};
    case Glyph::Next:
        return {Line{{-0.35, -0.8}, {0.45, 0}, {-0.35, 0.8}}};
    case Glyph::Up:
        return {Line{{-0.8, 0.35}, {0, -0.45}, {0.8, 0.35}}};
    case Glyph::Down:
        return {Line{{-0.8, -0.35}, {0, 0.45}, {0.8, -0.35}}};
    case Glyph::Close:
        return {Line{{-0.65, -0.65}, {0.65, 0.65}}, Line{{-0.65, 0.65}, {0.65, -0.65}}};
    case Glyph::Menu:
        return {Line{{-0.8, -0.7}, {0.8, -0.7}}, Line{{-0.8, 0}, {0.8, 0}}, Line{{-0.8, 0.7}, {0.8, 0.7}}};
    case Glyph::Tick:
        return {Line{{-0.75, 0.05}, {-0.2, 0.6}, {0.75, -0.55}}};
    case Glyph::Plus:
        return {Line{{-0.8, 0}, {0.8, 0}}, Line{{0, -0.8}, {0, 0.8}}};
    case Glyph::Play:
        // The first point is repeated to close the shape, which makes `paintGlyph` fill it as a
        // polygon; the open strokes are drawn as lines.
        return {Line{{-0.4, -0.7}, {0.7, 0}, {-0.4, 0.7}, {-0.4, -0.7}}};
    case Glyph::Pause:
        return {Line{{-0.4, -0.7}, {-0.4, 0.7}}, Line{{0.4, -0.7}, {0.4, 0.7}}};
    }
    return {};
}

} // namespace

QColor lipOf(QColor colour) {
    // Very light colours get a fixed tinted lip in place of a darker shade of their own. Both ways
    // keep the colour's alpha.
    return colour.lightness() > 225 ? QColor(0xC4, 0xBF, 0xDA, colour.alpha()) : colour.darker(138);
}

QPen roundPen(QColor colour, double width) {
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void paintSlab(QPainter& painter, QRectF box, QColor colour, double radius, double lip) {
    paintSlab(painter, box, colour, radius, lip, {}, 0);
}

void paintSlab(QPainter& painter, QRectF box, QColor colour, double radius, double lip, QColor outline, double width) {
    const auto fill = [=](QPainter& into, QRectF area) {
        const QRectF face = area.adjusted(0, 0, 0, -lip);
        // Limits the radius to half the shorter side, so callers can pass a box's full height to
        // get round ends. A face of 56 by 53 with a radius of 58 is drawn with 26.5.
        const double rounding = std::min({radius, face.width() / 2, face.height() / 2});
        into.setPen(Qt::NoPen);
        if (lip > 0) {
            // The lip is the face's own shape moved down and painted first, so the face covers all
            // but its lower rim.
            into.setBrush(lipOf(colour));
            into.drawRoundedRect(face.translated(0, lip), rounding, rounding);
        }
        into.setBrush(colour);
        into.drawRoundedRect(face, rounding, rounding);
        if (width <= 0)
            return;
        // A pen straddles its path, so the path is moved in by half the width to keep the line
        // within the face. A width of 2 with a radius of 16 gives an inset of 1 and a radius of
        // 15.
        const QRectF line = face.adjusted(width / 2, width / 2, -width / 2, -width / 2);
        const double lineRounding = std::min({radius - width / 2, line.width() / 2, line.height() / 2});
        into.setPen(roundPen(outline, width));
        into.setBrush(Qt::NoBrush);
        into.drawRoundedRect(line, lineRounding, lineRounding);
    };
    // What lies under a fading face or line shows through it, which a copy made at full strength would hide. The
    // copy is still made before the frame, for when the fading ends.
    const bool layered = lip > 0 || width > 0;
    // An empty box has nothing to copy. A slab with neither lip nor outline is a single layer, so
    // it can use its copy even while fading.
    if (box.width() <= 0 || box.height() <= 0 || (layered && painter.opacity() < 1 && !preparing::gathers()))
        return fill(painter, box);

    // Slabs are drawn often and large, so each is filled once for its size on screen and copied from then on.
    const QString identity = QString("slab %1 %2x%3 %4 %5 %6 %7")
                                 .arg(QString::number(colour.rgba(), 16))
                                 .arg(box.width())
                                 .arg(box.height())
                                 .arg(radius)
                                 .arg(lip)
                                 .arg(QString::number(outline.rgba(), 16))
                                 .arg(width);
    paintDrawn(painter, identity, box, [fill, box](QPainter& into) { fill(into, box); });
    // Leaves the painter with no pen and the face's brush, as a direct fill without an outline
    // does, for whatever is drawn next.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
}

void paintGlyph(QPainter& painter, Glyph glyph, QRectF box, QColor colour) {
    const double half = std::min(box.width(), box.height()) / 2;
    painter.save();
    painter.translate(box.center());
    painter.scale(half, half);
    painter.setPen(roundPen(colour, 0.4));
    painter.setBrush(colour);
    for (const QPolygonF& stroke : strokesOf(glyph))
        stroke.isClosed() ? painter.drawPolygon(stroke) : painter.drawPolyline(stroke);
    painter.restore();
}

void paintBelt(QPainter& painter, QRectF box, QColor colour) {
    const double unit = std::min(box.width() / 104, box.height() / 52);
    painter.save();
    painter.translate(box.center());
    painter.scale(unit, unit);
    // The knot reaches up to -11 but the ends hang down to about 37, so the drawing is raised to
    // sit in the middle of the box.
    painter.translate(0, -13);
    // A black belt would lose its knot under a dark outline.
    painter.setPen(roundPen(colour.lightness() < 30 ? QColor(0x8E8AB5) : ink, 2.6));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(-50, -8, 100, 16), 4, 4);
    // Both ends are drawn over the band and before the knot, which then covers the place where
    // they meet.
    for (const double angle : {36, -36}) {
        painter.save();
        painter.rotate(angle);
        painter.drawRoundedRect(QRectF(-6.5, 0, 13, 41), 2.5, 2.5);
        painter.restore();
    }
    painter.drawRoundedRect(QRectF(-10, -11, 20, 22), 5, 5);
    painter.restore();
}

} // namespace velmora::ui
