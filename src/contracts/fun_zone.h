#pragma once

#include "platform/display/clip.h"
#include "registry/key.h"

namespace velmora {

/// A game of the fun zone. While it runs it keeps `fzQArr`, `fzUserAArr`, `fzQTimeArr` and `fzQcounter` current.
class FunZoneGame {
public:
    virtual ~FunZoneGame() = default;

    /// Called once, right after loading, with the fun zone screen, the game's name and the day's target.
    virtual void setvars(Clip& funzonebase, const QString& game, const QString& todaysTarget) = 0;
};

namespace key {
inline constexpr ServiceKey<Clip> funzonebase{"funzonebase"};
inline constexpr ServiceKey<FunZoneGame> fzstreaks{"fzstreaks"};
} // namespace key

} // namespace velmora
