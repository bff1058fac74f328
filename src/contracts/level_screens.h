#pragma once

#include "registry/key.h"

namespace velmora {

/// The screen that opens every level and holds the sponsor ad.
class GameOnScreen {
public:
    virtual ~GameOnScreen() = default;

    virtual void loadAdclip() = 0;
};

/// The holder of the level path and the belt intro.
class LevelScreenHolder {
public:
    virtual ~LevelScreenHolder() = default;

    virtual void congratulatepeople() = 0;
};

/// The holder of the message after a level.
class LevelMessageHolder {
public:
    virtual ~LevelMessageHolder() = default;

    /// Slides the sign-up prompt in.
    virtual void asklogin() = 0;
};

/// The level-cleared panel. The belt certificate ends by playing it from "showbtns".
class LevelClearedPanel {
public:
    virtual ~LevelClearedPanel() = default;

    virtual void acceptClicked() = 0;
    /// Whether it is showing the belt certificate.
    virtual bool showcert() const = 0;
};

namespace key {
inline constexpr ServiceKey<GameOnScreen> gameonmc{"gameonmc"};
inline constexpr ServiceKey<LevelScreenHolder> levelclip{"levelclip"};
inline constexpr ServiceKey<LevelMessageHolder> msgclip{"msgclip"};
inline constexpr ServiceKey<LevelClearedPanel> level_cleared_panel{"level_cleared_panel"};
} // namespace key

} // namespace velmora
