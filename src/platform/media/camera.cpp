#include "platform/media/camera.h"

#include "platform/media/sound.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace velmora {
namespace {

QList<QCameraDevice> devicesFromBackToFront() {
    if (!sound::usesDevice())
        return {};
    auto devices = QMediaDevices::videoInputs();
    std::ranges::stable_sort(devices, {},
                             [](const auto& device) { return device.position() == QCameraDevice::FrontFace; });
    return devices;
}

class DeviceCameras final : public Cameras {
public:
    int count() const override { return static_cast<int>(devicesFromBackToFront().size()); }

    void watch(Owner& owner, int camera, int framesPerSecond, FrameHandler handler) override {
        const QCameraDevice device = devicesFromBackToFront().value(camera);
        if (device.isNull() || !owner.isLive())
            return;
        auto capture = std::make_shared<Capture>();
        capture->camera.setCameraDevice(device);
        capture->session.setCamera(&capture->camera);
        capture->session.setVideoSink(&capture->sink);
        capture->camera.start();
        owner.onEnd([capture] { capture->camera.stop(); });
        owner.onBeat(framesPerSecond, [capture, handler = std::move(handler)] {
            if (const QVideoFrame frame = capture->sink.videoFrame(); frame.isValid())
                handler(frame.toImage().copy());
        });
    }

private:
    struct Capture {
        QCamera camera;
        QVideoSink sink;
        QMediaCaptureSession session;
    };
};

std::unique_ptr<Cameras> current;

} // namespace

Cameras& cameras() {
    if (!current)
        current = std::make_unique<DeviceCameras>();
    return *current;
}

void useCameras(std::unique_ptr<Cameras> replacement) {
    current = std::move(replacement);
}

void StillCameras::watch(Owner& owner, int camera, int framesPerSecond, FrameHandler handler) {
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
