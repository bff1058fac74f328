#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places the gift store, the wallet, diamonds and referrals on the main root.
void assembleStore(Clip& mainRoot);

} // namespace velmora
