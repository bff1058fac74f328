#pragma once

#include <QPainterPath>

namespace velmora::topics {

/// The point `length` away from the origin in a direction, in degrees clockwise from 3 o'clock.
QPointF towards(double degrees, double length);

/// The curve that marks the angle between two arms, given their vertex and their ends.
QPainterPath angle_curve(QPoint vertex, QPoint firstEnd, QPoint secondEnd);

/// The slice of a circle about the origin that starts in one direction and sweeps clockwise.
QPainterPath wedge(double radius, double fromDegrees, double sweepDegrees);

} // namespace velmora::topics
