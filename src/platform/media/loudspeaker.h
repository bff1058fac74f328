#pragma once

#include "platform/media/wave.h"

#include <memory>

namespace velmora {

/// One sound on its way to the sound device. Destroying it ends the sound.
class Loudspeaker {
public:
    /// Opens the media library and starts Qt Multimedia at the first call.
    static bool isPresent();

    /// Null when there is no sound device.
    static std::unique_ptr<Loudspeaker> open(const Wave& wave, double volume, bool loops);

    virtual ~Loudspeaker() = default;

    virtual void setVolume(double volume) = 0;
};

} // namespace velmora
