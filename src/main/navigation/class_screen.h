#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The twelve classes to choose from.
void addClassScreen(Clip& mainRoot);

} // namespace velmora
