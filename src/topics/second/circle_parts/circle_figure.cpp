/*
 * Paints the lettered circle and picks out one of its parts in gold. outlineOf turns letters into
 * a path, which serves both the fixed lines and regions and the highlight, so the two match
 * exactly. The figure is stacked in order: lines, then the layer for highlights, then points and
 * letters, which therefore stay readable over the gold.
 */
#include "topics/second/circle_parts/circle_figure.h"

#include "platform/display/drawing.h"
#include "topics/host/angle_curve.h"
#include "ui/motion.h"
#include "ui/painting.h"

namespace velmora::topics::circle_parts {
namespace {

constexpr QRectF figureBox = around({}, 260, 240);

/// The point, the straight line or the region that one, two or three letters name.
QPainterPath outlineOf(const QString& letters) {
    const QPointF first = pointOf(letters.front().toLatin1());
    const QPointF last = pointOf(letters.back().toLatin1());
    QPainterPath path(first);
    if (letters.size() == 1) {
        // The mark is wider than the white dot of radius 4.2 that is painted over it, so it shows
        // as a gold ring.
        path.addEllipse(first, 6, 6);
    } else if (letters.size() == 2) {
        path.lineTo(last);
    } else {
        const QLineF from({}, first);
        // angleTo gives a turn from 0 to 360, and remainder brings it to between -180 and 180, so
        // the arc takes the shorter way round. A turn of 300 becomes -60.
        const double sweep = std::remainder(from.angleTo({{}, last}), 360);
        path.arcTo(around({}, 2 * circleRadius, 2 * circleRadius), from.angle(), sweep);
        // With O in the middle the path runs back through the center and makes a sector. Otherwise
        // it closes straight along the chord and makes a segment; for "EFD" the F has no part in
        // the outline.
        if (letters[1] == 'O')
            path.lineTo(pointOf('O'));
        path.closeSubpath();
    }
    return path;
}

void paintLines(QPainter& painter, QRectF box) {
    painter.translate(box.center());
    painter.setBrush(ui::shade);
    painter.drawEllipse(QPointF(), circleRadius, circleRadius);
    for (const char* region : {"AOB", "EFD"})
        painter.fillPath(outlineOf(region), QColor(0x9F, 0xDC, 0xFF, 70));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ui::roundPen(ui::white, 2.4));
    painter.drawEllipse(QPointF(), circleRadius, circleRadius);
    for (const char* line : {"AC", "OB", "ED"})
        painter.drawPath(outlineOf(line));
}

void paintPoints(QPainter& painter, QRectF box) {
    painter.translate(box.center());
    painter.setBrush(ui::white);
    painter.setPen(QPen(ui::ink, 1));
    for (const char letter : figureLetters)
        painter.drawEllipse(pointOf(letter), 4.2, 4.2);
}

/// Clear of the lines: outside the circle for its own points.
QPointF letterPlace(char letter) {
    const QPointF point = pointOf(letter);
    if (letter == 'O')
        return {0, 19};
    // P and Q are off the circle and get their letters at the side. A point on the circle is
    // scaled from 92 to 110, which puts its letter 18 further out.
    return letter == 'P' || letter == 'Q' ? point + QPointF(17, -3) : point * (1 + 18 / circleRadius);
}

/// Adds the circle and its lines, and gives the layer above them.
Node& addLines(Node& figure) {
    figure.add<Drawing>(figureBox, paintLines);
    return figure.add();
}

} // namespace

// The lines are added while marks_ is being initialised, so they lie below it, and what the body
// adds lies above it.
diagram1::diagram1() : marks_(addLines(*this)) {
    add<Drawing>(figureBox, paintPoints);
    for (const char letter : figureLetters)
        add<Text>(QString(QChar(letter)), around(letterPlace(letter), 26, 26), ui::title(20, ui::white));
}

void diagram1::highlight(const CirclePart& part) {
    // The painter keeps its own copy of the path, since it is called after this method has
    // returned.
    auto& mark = marks_.addNamed<Drawing>(part.label, figureBox,
                                          [path = outlineOf(part.letters())](QPainter& painter, QRectF box) {
                                              painter.translate(box.center());
                                              painter.setBrush(ui::gold);
                                              painter.setPen(ui::roundPen(ui::gold, 6));
                                              painter.drawPath(path);
                                          });
    // It blinks twice and then stays.
    mark.setOpacity(0);
    life().animate(1750, ease::linear, [&mark](double progress) {
        // The opacity falls to 0 at progress 0.4 and 0.8 and ends at 1, because 2.5 half-waves
        // finish on a peak. A whole number of them would leave the mark unseen.
        mark.setOpacity(std::abs(std::sin(progress * 2.5 * std::numbers::pi)));
    });
}

} // namespace velmora::topics::circle_parts
