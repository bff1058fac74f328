/*
 * Places the figure's letters by angle and distance from the center.
 */
#include "topics/second/circle_parts/circle_part.h"

#include "topics/host/angle_curve.h"

namespace velmora::topics::circle_parts {

QPointF pointOf(char letter) {
    static const std::map<char, QPointF> points{
        {'O', {0, 0}},
        {'A', towards(180, circleRadius)},
        {'B', towards(-120, circleRadius)},
        {'C', towards(0, circleRadius)},
        {'D', towards(35, circleRadius)},
        {'E', towards(145, circleRadius)},
        {'F', towards(90, circleRadius)},
        {'P', towards(-60, 0.5 * circleRadius)},
        {'Q', towards(-35, 1.38 * circleRadius)},
    };
    // A letter that is not in the table makes at() throw. P lies 46 from the center, inside the
    // circle, and Q about 127, outside it.
    return points.at(letter);
}

} // namespace velmora::topics::circle_parts
