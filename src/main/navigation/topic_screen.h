#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The topics of the current chapter to choose from.
void addTopicScreen(Clip& mainRoot);

} // namespace velmora
