#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// A hint for a new user that points at what lies above it. Only its close button takes a tap.
class HintBubble final : public Clip {
public:
    HintBubble(const QString& words, QRectF box, int growsAt = 2);
};

} // namespace velmora
