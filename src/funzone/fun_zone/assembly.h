#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places the fun zone screen, shown while the main root is on its "funzone" state.
void assembleFunZone(Clip& mainRoot);

} // namespace velmora
