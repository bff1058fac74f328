#pragma once

#include "contracts/learning.h"
#include "ui/kit.h"

namespace velmora {
class Video;
}

namespace velmora::addons {

/// A sample trick module: multiplying a two-digit number by 11, shown by its video.
class ElevenTimesTrick final : public Clip, public TrickModule {
public:
    ElevenTimesTrick();

    void setvars(TrickHost* trickbase) override;
    void replay() override;

    /// The trick itself, for a number from 10 to 99: the digits' sum goes between them, carried when it is 10 or more.
    static int timesEleven(int number);

private:
    void playVideo();

    TrickHost* host_ = nullptr;
    Ref<Video> video_;
};

} // namespace velmora::addons
