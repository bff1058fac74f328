/*
 * Gives the program one replaceable source of camera frames. A `CameraView` asks the current
 * source to watch a camera for the length of its own life and shows each frame that arrives.
 */
#include "platform/media/camera.h"

#include "platform/media/devices.h"
#include "platform/media/sound.h"

namespace velmora {
namespace {

/// The device's cameras, through the media library, which is not opened while the sound device is not in use.
class DeviceCameras final : public Cameras {
public:
    // The sound setting is tested first, because calling `devices()` would already open the
    // library.
    int count() const override { return sound::usesDevice() ? media::devices().cameraCount() : 0; }

    void watch(Owner& owner, int camera, int framesPerSecond, FrameHandler handler) override {
        if (sound::usesDevice())
            media::devices().watchCamera(owner, camera, framesPerSecond, std::move(handler));
    }
};

std::unique_ptr<Cameras> current;

} // namespace

Cameras& cameras() {
    if (!current)
        current = std::make_unique<DeviceCameras>();
    return *current;
}

void useCameras(std::unique_ptr<Cameras> replacement) {
    // Destroys the previous source, so a reference obtained earlier from `cameras()` must not be
    // used afterwards.
    current = std::move(replacement);
}

void StillCameras::watch(Owner& owner, int camera, int framesPerSecond, FrameHandler handler) {
    // An index out of range delivers no frames. The picture is captured by value, so the beat does
    // not depend on this object staying alive.
    if (camera >= 0 && camera < count())
        owner.onBeat(framesPerSecond,
                     [picture = pictures_[camera], handler = std::move(handler)] { handler(picture); });
}

CameraView::CameraView(int camera, QRectF box, int framesPerSecond) : Picture(QImage(), box) {
    setCovering();
    cameras().watch(life(), camera, framesPerSecond, [this](const QImage& frame) {
        frame_ = frame;
        setImage(frame);
    });
}

} // namespace velmora
