#pragma once

#include "platform/media/camera.h"
#include "platform/media/loudspeaker.h"
#include "platform/media/speech.h"
#include "platform/media/video_decoder.h"

#include <memory>

/// What needs the sound device, the cameras, the video player or the voice. It is a library of its own
/// (`libvelmora_media.so`, beside the platform library), opened at the first use, so that Qt Multimedia, its sound
/// servers and the speech synthesiser take no memory in a run that has not used them yet.
namespace velmora::media {

class Devices {
public:
    virtual ~Devices() = default;

    /// Starts Qt Multimedia at the first call.
    virtual bool hasLoudspeaker() = 0;
    virtual std::unique_ptr<Loudspeaker> loudspeaker(const Wave& wave, double volume, bool loops) = 0;

    virtual Wave synthesise(const QString& text, speech::Voice voice) = 0;

    virtual int cameraCount() = 0;
    virtual void watchCamera(Owner& owner, int camera, int framesPerSecond, Cameras::FrameHandler handler) = 0;

    virtual std::unique_ptr<VideoDecoder> player(const QString& file, Action changed) = 0;
};

/// Opens the library at the first call. Without it, there is no loudspeaker, no camera, no player and no voice, and
/// that is told once as a critical message.
Devices& devices();

/// Whether the library has been opened in this process.
bool devicesOpened();

} // namespace velmora::media

/// What the library exports: its one `Devices`.
extern "C" velmora::media::Devices* velmora_media_devices();
