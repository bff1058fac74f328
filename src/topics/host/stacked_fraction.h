#pragma once

#include "platform/display/text.h"

namespace velmora::topics {

/// A text such as "-3/4", shown as a numerator over a line over a denominator.
class StackedFraction : public Node {
public:
    StackedFraction(const QString& fraction, QRectF box, const TextStyle& style);
};

} // namespace velmora::topics
