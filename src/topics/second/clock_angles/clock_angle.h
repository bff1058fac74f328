#pragma once

#include "topics/host/question.h"

namespace velmora::topics::clock_angles {

/// Two hands of a clock. Directions are in degrees clockwise from 3 o'clock.
struct ClockAngle {
    /// How far the hour hand lies clockwise of the minute hand.
    int degrees = 30;
    int minuteHand = 0;

    static ClockAngle draw(Random& random);

    int hourHand() const { return minuteHand + degrees; }
    /// "acute" or "obtuse".
    QString kind() const;
    Question question() const;
    /// The rule of the worked answer, which `kind` completes.
    QString rule() const;
};

} // namespace velmora::topics::clock_angles
