#pragma once

#include "registry/keys/navigation.h"

namespace velmora {

/// Acts on the device's back key by the position in `backkeypos`.
class BackKey {
public:
    virtual ~BackKey() = default;

    virtual void phoneBackClicked() = 0;
};

namespace key {
inline constexpr ServiceKey<BackKey> back_key{"back_key"};
} // namespace key

/// Gives the back key to a screen that opens over another. A screen that opens again keeps its way back.
inline void enterBackPosition(const QString& position) {
    if (key::backkeypos() != position)
        key::prevbackkeypos = key::backkeypos();
    key::backkeypos = position;
}

/// Gives the back key to a screen whose way back is always the same.
inline void setBackPositions(const QString& position, const QString& previous) {
    key::prevbackkeypos = previous;
    key::backkeypos = position;
}

inline void restoreBackPosition() {
    key::backkeypos = key::prevbackkeypos();
}

} // namespace velmora
