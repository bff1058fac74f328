#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places teacher tasks, the fun zone, the message panels, reactions and ratings on the main root.
void assembleFunzone(Clip& mainRoot);

} // namespace velmora
