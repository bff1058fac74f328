#pragma once

#include "contracts/main_screens.h"

namespace velmora {

/// Takes the voice module back one screen from its position. An unknown position stays.
void stepBackInVoiceModule(const ScreenHandle& voiceModule, const QString& position);

} // namespace velmora
