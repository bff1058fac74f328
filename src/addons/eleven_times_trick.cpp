#include "addons/eleven_times_trick.h"

#include "platform/media/video.h"

namespace velmora::addons {

namespace {

constexpr int showing = 2;

} // namespace

int ElevenTimesTrick::timesEleven(int number) {
    const int tens = number / 10, ones = number % 10;
    const int middle = tens + ones;
    return (tens + middle / 10) * 100 + (middle % 10) * 10 + ones;
}

ElevenTimesTrick::ElevenTimesTrick() : Clip(stageRect) {
    stopAt(showing);
    during(showing, showing, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        video_ = layer.addNamed<Video>("trick_video", stageRect);
        video_->onEnded([this] {
            if (host_)
                host_->activateBtns();
        });
        // Up in the corner, clear of the video's captions along the bottom.
        layer.add<ui::Button>("skip_btn", "Skip", QRectF(668, 16, 120, 56), ui::paper).onTap([this] {
            if (video_)
                video_->pause();
            if (host_)
                host_->activateBtns();
        });
    });
}

void ElevenTimesTrick::setvars(TrickHost* trickbase) {
    host_ = trickbase;
    jumpTo(showing);
    // The player finds out whether the video is on the device just after this call.
    life().after(0, [this] { playVideo(); });
}

void ElevenTimesTrick::playVideo() {
    if (!video_ || !host_)
        return;
    const QString kept = host_->vid_file_path();
    video_->cue(kept.isEmpty() ? host_->curtrickVidPath() : kept);
    video_->play();
}

void ElevenTimesTrick::replay() {
    if (video_)
        video_->play();
}

} // namespace velmora::addons
