#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places the screens that come between and after levels: messages, results, lives, ads and breaks.
void assembleLevelScreens(Clip& mainRoot);

} // namespace velmora
