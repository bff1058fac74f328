#pragma once

#include "platform/display/clip.h"
#include "registry/key.h"

namespace velmora {

/// The main root's side of the voice, word-puzzle and worksheet modules.
class AddOnHost {
public:
    virtual ~AddOnHost() = default;

    /// Passes the native editor's text to the worksheet module.
    virtual void catchReturnText(const QString& text) = 0;
};

/// An add-on module that takes its own step back on the back key.
class BackStepping {
public:
    virtual ~BackStepping() = default;

    virtual void setbacks() = 0;
};

/// The screen that plays the methodology video.
class BasisVideo {
public:
    virtual ~BasisVideo() = default;

    virtual void pauseVideo() = 0;
    virtual void destroyytplayer() = 0;
};

/// The screen that plays one trick.
class TrickPlayer {
public:
    virtual ~TrickPlayer() = default;

    virtual void closeTrick() = 0;
    /// Slides in the controls of a trick's end: replay, share and the way back.
    virtual void activateBtnsFn() = 0;
};

namespace key {
inline constexpr ServiceKey<AddOnHost> addon_host{"addon_host"};
inline constexpr ServiceKey<BackStepping> streaksEng{"streaksEng"};
inline constexpr ServiceKey<BackStepping> streaksWs{"streaksWs"};
inline constexpr ServiceKey<Clip> sbase{"sbase"};
inline constexpr ServiceKey<BasisVideo> basisvideomc{"basisvideomc"};
inline constexpr ServiceKey<TrickPlayer> trickmc{"trickmc"};
} // namespace key

} // namespace velmora
