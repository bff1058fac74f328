#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Adds the slot machine, its messages, the pay table and the belt bar to the main root.
void assembleBelts(Clip& mainRoot);

} // namespace velmora
