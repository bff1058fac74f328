#pragma once

#include "contracts/debug_log.h"
#include "contracts/level_screens.h"
#include "platform/display/clip.h"

namespace velmora {

class LevelLoop;

/// Shows the level path before each level, and the belt's intro before its first.
class levelmc_264 final : public Clip, public LevelScreenHolder {
public:
    levelmc_264();

    void congratulatepeople() override {}
    /// Asks who else stands on the level in play.
    void getnlevelusers();

private:
    Owner levelUsers_;
    DebugLog log_;
};

/// After a failed qualifier: the same clock and target once more.
class levelfailedmc_893 final : public Clip {
public:
    explicit levelfailedmc_893(LevelLoop& loop);
};

/// After the topic's last level.
class levels3overontopic_831 final : public Clip {
public:
    explicit levels3overontopic_831(LevelLoop& loop);
};

} // namespace velmora
