/*
 * Works out the outline of each part of a figure and the spot for its number. partOutlines() lays
 * the parts out on a grid centred on the origin, or as slices around it when a round figure has
 * other than four parts. For a figure of drawings it repeats one shape from drawingOutline(). The
 * helpers build those shapes around the origin, so moving a copy by the middle of its cell is
 * enough to place it.
 */
#include "topics/first/shaded_fractions/part_outlines.h"

#include "topics/host/angle_curve.h"

#include <QTransform>

namespace velmora::topics::shaded_fractions {
namespace {

constexpr double wholeHeight = 150;
constexpr double drawingCell = 50;

QPainterPath polygon(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath oval(QPointF centre, double across, double down) {
    // Many short sides, because joining two paths flattens their curves too coarsely at this size.
    QPolygonF corners;
    // Steps of 6 degrees give 60 corners; x comes from a circle of radius across and y from one of
    // radius down.
    for (int degrees = 0; degrees < 360; degrees += 6)
        corners << centre + QPointF(towards(degrees, across).x(), towards(degrees, down).y());
    return polygon(corners);
}

QPainterPath disc(QPointF centre, double radius) {
    return oval(centre, radius, radius);
}

/// Corners that lie in turn on an outer and an inner circle.
QPainterPath star(int corners, double outer, double inner) {
    // The number of corners counts both circles, so star(10, 23, 11) has five points. Equal radii
    // give a regular polygon: star(6, 22, 22) is a hexagon.
    QPolygonF points;
    for (int corner = 0; corner < corners; ++corner)
        points << towards(360.0 * corner / corners - 90, corner % 2 ? inner : outer);
    return polygon(points);
}

/// An outline from its top to its bottom on the right, mirrored on the left.
QPainterPath mirrored(QPolygonF right) {
    // The loop reads a copy because right grows inside it. Going backwards leads the outline up
    // the left side: (0, -19), (21, 18) gains (-21, 18) and then (0, -19) again.
    for (const QPointF point : QPolygonF(right) | std::views::reverse)
        right << QPointF(-point.x(), point.y());
    return polygon(right);
}

/// Two mirrored curves from one point of the middle line to another.
QPainterPath curved(double top, QPointF first, QPointF second, double bottom) {
    QPainterPath path({0, top});
    path.cubicTo(first, second, {0, bottom});
    // The way back up runs in the opposite direction, so the control points are mirrored and also
    // trade places.
    path.cubicTo({-second.x(), second.y()}, {-first.x(), first.y()}, {0, top});
    return path;
}

QPainterPath flower() {
    QPainterPath path = disc({}, 12);
    for (int petal = 0; petal < 6; ++petal)
        path |= disc(towards(60 * petal, 13), 8);
    return path;
}

QPainterPath drawingOutline(int number) {
    static const QPainterPath outlines[] = {
        disc({}, 20),
        star(10, 23, 11),
        star(6, 22, 22),
        star(4, 22, 22),
        star(24, 22, 16), // sun
        flower(),
        curved(-9, {14, -32}, {42, -4}, 20),                                              // heart
        curved(-22, {4, -10}, {36, 20}, 21),                                              // drop
        QTransform().rotate(40).map(curved(-25, {19, -12}, {19, 14}, 25)),                // leaf
        disc({3, 0}, 21) - disc({17, -6}, 16),                                            // moon
        disc({-12, 5}, 10) | disc({12, 5}, 10) | disc({0, -4}, 13) | oval({0, 7}, 14, 8), // cloud
        oval({-5, 0}, 17, 13) | polygon({{{6, 0}, {22, -13}, {22, 13}}}),                 // fish
        oval({0, -4}, 15, 18) | mirrored({{{0, 10}, {5, 21}}}),                           // balloon
        mirrored({{{0, -19}, {21, 18}}}),                                                 // triangle
        mirrored({{{0, -21}, {22, -1}, {15, -1}, {15, 20}}}),                             // house
        mirrored({{{0, -22}, {13, -5}, {8, -5}, {20, 13}, {5, 13}, {5, 22}}}),            // tree
        mirrored({{{0, -18}, {10, -1}, {21, -13}, {17, 17}}}),                            // crown
        mirrored({{{0, -21}, {20, 1}, {9, 1}, {9, 20}}}),                                 // arrow
        mirrored({{{5, -16}, {12, -18}, {22, -8}, {16, 0}, {12, -3}, {12, 19}}}),         // shirt
    };
    // An outline added to the table needs a higher drawingNumbers.high as well. Numbers start at
    // 1, hence the subtraction below.
    static_assert(std::size(outlines) == drawingNumbers.high);
    return outlines[number - 1];
}

} // namespace

std::vector<PartOutline> partOutlines(const FigureKind& kind, int drawing) {
    const int rows = kind.tot / kind.noc;
    const double cell = kind.shape == PartShape::Drawing ? drawingCell : wholeHeight / rows;
    std::vector<PartOutline> parts;
    for (int index = 0; index < kind.tot; ++index) {
        const int row = index / kind.noc;
        // Dividing by 2.0 keeps the half cells that centre an even number of columns or rows. For
        // six tiles in rows of three, cell is 75 and index 4 has column 1 and row 1, which gives
        // (0, 37.5).
        const QPointF middle = QPointF(index % kind.noc - (kind.noc - 1) / 2.0, row - (rows - 1) / 2.0) * cell;
        if (kind.shape == PartShape::Drawing) {
            parts.push_back({drawingOutline(drawing).translated(middle), middle});
        } else if (kind.shape == PartShape::Tile) {
            parts.push_back({polygon(QRectF(middle - QPointF(cell, cell) / 2, QSizeF(cell, cell))), middle});
        } else if (kind.tot == 4) {
            // Quarters are counted row by row, like tiles.
            parts.push_back({wedge(cell, -QLineF({}, middle).angle() - 45, 90), middle});
        } else {
            const double sweep = 360.0 / kind.tot;
            // With three slices of 120 degrees, index 1 starts at 30 and its number sits at 90
            // degrees, 50 from the centre of a circle of radius 75.
            const double from = index * sweep - 90;
            parts.push_back({wedge(wholeHeight / 2, from, sweep), towards(from + sweep / 2, wholeHeight / 3)});
        }
    }
    return parts;
}

} // namespace velmora::topics::shaded_fractions
