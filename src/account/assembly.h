#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places the account's forms on the main root.
void assembleAccount(Clip& mainRoot);

} // namespace velmora
