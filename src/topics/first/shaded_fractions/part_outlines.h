#pragma once

#include "topics/first/shaded_fractions/shaded_fraction.h"

#include <QPainterPath>

namespace velmora::topics::shaded_fractions {

/// The things that a figure of drawings can be made of.
inline constexpr Range drawingNumbers{1, 19};

/// One part of a figure, and the spot for its number.
struct PartOutline {
    QPainterPath path;
    QPointF middle;
};

/// The equal parts of a figure in counting order, centred on the origin. `drawing` is one of the `drawingNumbers`.
std::vector<PartOutline> partOutlines(const FigureKind& kind, int drawing);

} // namespace velmora::topics::shaded_fractions
