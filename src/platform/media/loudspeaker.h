#pragma once

#include "platform/media/wave.h"

#include <memory>

class QAudioSink;
class QIODevice;

namespace velmora {

/// One sound on its way to the sound device. Destroying it ends the sound.
class Loudspeaker {
public:
    /// Starts Qt Multimedia at the first call.
    static bool isPresent();

    Loudspeaker(const Wave& wave, double volume, bool loops);
    ~Loudspeaker();

    void setVolume(double volume);

private:
    std::unique_ptr<QIODevice> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

} // namespace velmora
