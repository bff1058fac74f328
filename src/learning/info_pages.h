#pragma once

#include "contracts/learning.h"
#include "contracts/main_screens.h"
#include "ui/kit.h"

namespace velmora {

class Video;

/// Why the app teaches as it does, with ways on to the methodology and the video.
class scntficbasissm_mc_30 final : public Clip {
public:
    scntficbasissm_mc_30();

private:
    /// Opens the page or film that the student asked for, in this page's place.
    void handOver(MainScreen next);
};

/// How a topic is practised, belt by belt.
class methodologymc_39 final : public Clip {
public:
    methodologymc_39();
};

/// Plays the film about how the app teaches.
class basisvideomc_70 final : public Clip, public BasisVideo {
public:
    basisvideomc_70();

    void pauseVideo() override;
    void destroyytplayer() override;

private:
    Ref<Video> player_;
};

} // namespace velmora
