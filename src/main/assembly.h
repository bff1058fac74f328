#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Gives the main root its components and its screens: first its own, then those of each feature folder.
void assemble(Clip& mainRoot);

} // namespace velmora
