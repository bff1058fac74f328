#pragma once

#include "platform/clock/owner.h"

#include <QImage>

#include <memory>

namespace velmora {

/// Supplies the pictures and the sound of a video file. Positions are in milliseconds.
class VideoDecoder {
public:
    /// With the device in use this is a player, which calls `changed` for each new picture.
    /// Without it, it is silent and decodes only the pictures that are asked for.
    static std::unique_ptr<VideoDecoder> open(const QString& file, Action changed);

    virtual ~VideoDecoder() = default;

    virtual void play(int /*position*/) {}
    virtual void pause() {}
    virtual QImage picture(int position) = 0;
};

} // namespace velmora
