#pragma once

#include "platform/display/node.h"

// A node has one effect at a time, over itself and its children. `setGraphicsEffect(nullptr)` takes it away.
namespace velmora {

/// Hue in degrees from -180 to 180; the others from -100 to 100. Zero changes nothing.
struct ColourAdjustment {
    int hue = 0;
    int saturation = 0;
    int brightness = 0;
    int contrast = 0;
};

void setDropShadow(Node& node, QColor colour, QPointF offset, double blur);
void setGlow(Node& node, QColor colour, double blur);
/// Mixes `colour` into every pixel; an amount of 1 leaves only the outline.
void setTint(Node& node, QColor colour, double amount = 1);
void setColourAdjustment(Node& node, ColourAdjustment adjustment);

} // namespace velmora
