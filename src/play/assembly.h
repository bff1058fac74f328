#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places level play on the main root: the loop that asks and counts, and the screens between levels.
void assemblePlay(Clip& mainRoot);

} // namespace velmora
