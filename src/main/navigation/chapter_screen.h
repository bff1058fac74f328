#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The chapters of the current class to choose from.
void addChapterScreen(Clip& mainRoot);

} // namespace velmora
