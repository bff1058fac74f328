/*
 * Builds the points and paths for drawing angles. Directions given in degrees run clockwise, while
 * Qt's run counter-clockwise, hence the minus signs: `towards(90, 10)` gives (0, 10), straight
 * down on the screen.
 */
#include "topics/host/angle_curve.h"

#include <QLineF>

namespace velmora::topics {
namespace {

int dist(QPoint from, QPoint to) {
    return qRound(QLineF(from, to).length());
}

} // namespace

QPointF towards(double degrees, double length) {
    return QLineF::fromPolar(length, -degrees).p2();
}

QPainterPath angle_curve(QPoint vertex, QPoint firstEnd, QPoint secondEnd) {
    // The shorter arm decides: above 50 the radius is 30, at 50 or less it is 20.
    const double radius = std::min(dist(vertex, firstEnd), dist(vertex, secondEnd)) > 50 ? 30 : 20;
    const auto along = [&](QPoint end) { return QPointF(end - vertex) * radius / dist(vertex, end); };
    QPainterPath curve(along(firstEnd));
    curve.quadTo(along(firstEnd) + along(secondEnd), along(secondEnd));
    return curve.translated(vertex);
}

QPainterPath wedge(double radius, double fromDegrees, double sweepDegrees) {
    QPainterPath slice({0, 0});
    slice.arcTo({-radius, -radius, 2 * radius, 2 * radius}, -fromDegrees, -sweepDegrees);
    slice.closeSubpath();
    return slice;
}

} // namespace velmora::topics
