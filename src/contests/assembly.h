#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places score play, the contests and the achiever walls on the main root.
void assembleContests(Clip& mainRoot);

} // namespace velmora
