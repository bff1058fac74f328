#pragma once

#include "contracts/question_host.h"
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

    /// Sets the level flag ("l50" after the topic's last level) and opens the level message.
    virtual void showmsg(const QString& genmsg) = 0;
    /// Slides the sign-up prompt in.
    virtual void asklogin() = 0;
};

/// The level-cleared panel. The belt certificate ends by playing it from "showbtns".
class LevelClearedPanel {
public:
    virtual ~LevelClearedPanel() = default;

    virtual void acceptClicked() = 0;
    /// Goes on to the next level. The refreshment break ends with it.
    virtual void nextClickedFn() = 0;
    /// Whether it is showing the belt certificate.
    virtual bool showcert() const = 0;
};

/// The holder of a refreshment movie, which the movie calls at its end.
class RefreshmentHost {
public:
    virtual ~RefreshmentHost() = default;

    virtual void gotonextLevel() = 0;
};

/// The root of a refreshment movie module. It plays once it has been handed its host.
class RefreshmentMovie {
public:
    virtual ~RefreshmentMovie() = default;

    virtual void setvars(RefreshmentHost& host) = 0;
};

/// The root of a sponsor ad module. Handed its holder and the question host, it plays once it is moved to its state
/// 2, and when the ad has played it plays its holder on.
class SponsorAd {
public:
    virtual ~SponsorAd() = default;

    virtual void setvars(Clip& adbase, QuestionHost& base) = 0;
};

namespace key {
inline constexpr ServiceKey<GameOnScreen> gameonmc{"gameonmc"};
inline constexpr ServiceKey<LevelScreenHolder> levelclip{"levelclip"};
inline constexpr ServiceKey<LevelMessageHolder> msgclip{"msgclip"};
inline constexpr ServiceKey<LevelClearedPanel> level_cleared_panel{"level_cleared_panel"};
inline constexpr ServiceKey<RefreshmentHost> refreshbase{"refreshbase"};
inline constexpr ServiceKey<Clip> adbase{"adbase"};
inline constexpr ServiceKey<SponsorAd> ad{"ad"};
} // namespace key

} // namespace velmora
