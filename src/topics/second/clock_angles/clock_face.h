#pragma once

#include "platform/display/node.h"
#include "topics/second/clock_angles/clock_angle.h"

namespace velmora::topics::clock_angles {

/// A clock around the origin, whose hour hand turns away from the minute hand to the asked angle.
class ClockFace final : public Node {
public:
    static constexpr double radius = 100;

    /// With `atOnce` the angle is there from the start.
    ClockFace(const ClockAngle& angle, bool atOnce);

    /// For marks between the dial and the hands.
    Node& my_mc;

private:
    void drawArc();

    ClockAngle angle_;
    Job turning_;
};

} // namespace velmora::topics::clock_angles
