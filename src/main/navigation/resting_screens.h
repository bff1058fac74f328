#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// What the main root shows while it starts, and behind the panels, the forms and the tricks list.
void addRestingScreens(Clip& mainRoot);

} // namespace velmora
