#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Adds the add-on module slots, the lessons, the tricks and the pages about how the app teaches to the main root.
void assembleLearning(Clip& mainRoot);

} // namespace velmora
