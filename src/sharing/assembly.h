#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places the certificate, photo and greeting screens on the main root.
void assembleSharing(Clip& mainRoot);

} // namespace velmora
