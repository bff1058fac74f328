#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Adds the components that serve the whole main module and show nothing themselves.
void assembleServices(Clip& mainRoot);

} // namespace velmora
