#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Adds the screens that lead from the start to a chosen topic.
void assembleNavigation(Clip& mainRoot);

} // namespace velmora
