#pragma once

#include "platform/display/clip.h"

namespace velmora::drive {

/// Shows the widget kit to the gallery, from its labels "day", "night", "dialog" and "waiting".
class KitShowcase final : public Clip {
public:
    KitShowcase();
};

} // namespace velmora::drive
