#pragma once

#include "topics/host/question.h"

#include <QPointF>

namespace velmora::topics::circle_parts {

/// Something to find in the lettered figure.
struct CirclePart {
    const char* name;
    /// Its letters, and then those of three things that it is not.
    std::array<const char*, 4> options;
    /// The label of its section in the worked answer.
    const char* label;
    const char* meaning;

    QString letters() const { return options.front(); }
    Question question() const { return {name, {options.begin(), options.end()}, letters()}; }
};

inline constexpr CirclePart circleParts[] = {
    {"Center of circle", {"O", "A", "B", "P"}, "center", "The center is equally far from every point on the circle."},
    {"Chord of circle", {"ED", "PO", "QP", "OB"}, "chord", "A chord joins two points on the circle."},
    {"Diameter of circle",
     {"AC", "PO", "ED", "CO"},
     "diameter",
     "A diameter is a chord that passes through the center."},
    {"Radius of circle", {"OC", "PO", "QP", "ED"}, "radius", "A radius joins the center to a point on the circle."},
    {"Interior point", {"P", "A", "Q", "B"}, "interior", "An interior point lies inside the circle, not on it."},
    {"Exterior point", {"Q", "C", "O", "P"}, "exterior", "An exterior point lies outside the circle, not on it."},
    {"Sector of circle",
     {"AOB", "POC", "EFD", "OBP"},
     "sector",
     "A sector is the region between two radii and their arc."},
    {"Segment of circle",
     {"EFD", "POC", "AOB", "BOQ"},
     "segment",
     "A segment is the region between a chord and its arc."},
};

inline constexpr double circleRadius = 92;
inline constexpr std::string_view figureLetters = "ABCDEFOPQ";

/// Where one of the `figureLetters` stands. The circle's centre is the origin.
QPointF pointOf(char letter);

} // namespace velmora::topics::circle_parts
