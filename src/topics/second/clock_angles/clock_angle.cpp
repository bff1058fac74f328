/*
 * Picks the size of the angle and the direction of the minute hand, from which the question, its
 * answer and the wording of the rule all follow.
 */
#include "topics/second/clock_angles/clock_angle.h"

namespace velmora::topics::clock_angles {

ClockAngle ClockAngle::draw(Random& random) {
    const int degrees = random.pick(std::array{30, 60, 120, 150});
    // A pick of 30 and -degrees puts the minute hand at -30 and the hour hand at 0.
    return {degrees, random.pick(std::array{90, -degrees, 0, 180})};
}

QString ClockAngle::kind() const {
    return degrees < 90 ? "acute" : "obtuse";
}

Question ClockAngle::question() const {
    return {"Is the angle made by the two hands of the clock acute or obtuse?",
            {"acute angle", "obtuse angle"},
            kind() + " angle"};
}

QString ClockAngle::rule() const {
    return degrees < 90 ? "Any angle less\nthan 90° is" : "Any angle greater\nthan 90° is";
}

} // namespace velmora::topics::clock_angles
