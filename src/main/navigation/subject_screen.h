#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Maths, the word-puzzle subjects and the 3D app to choose from.
void addSubjectScreen(Clip& mainRoot);

} // namespace velmora
