#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Rings that spread from the coin counter when coins arrive, and then send the counter away.
class match_glow_878 : public Clip {
public:
    match_glow_878();
};

} // namespace velmora
