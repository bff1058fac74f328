#pragma once

#include "platform/display/picture.h"

namespace velmora {

/// The device's cameras. Camera 0 is the back one and camera 1 the front one.
class Cameras {
public:
    using FrameHandler = std::function<void(const QImage&)>;

    virtual ~Cameras() = default;

    virtual int count() const = 0;
    /// Delivers a camera's frames until `owner` ends.
    virtual void watch(Owner& owner, int camera, int framesPerSecond, FrameHandler handler) = 0;
};

/// The real cameras, or none while the sound device is not in use, unless they were replaced.
Cameras& cameras();
/// A null pointer brings the real cameras back.
void useCameras(std::unique_ptr<Cameras> replacement);

/// Cameras that each show one picture.
class StillCameras final : public Cameras {
public:
    explicit StillCameras(std::vector<QImage> pictures) : pictures_(std::move(pictures)) {}

    int count() const override { return static_cast<int>(pictures_.size()); }
    void watch(Owner& owner, int camera, int framesPerSecond, FrameHandler handler) override;

private:
    std::vector<QImage> pictures_;
};

/// The live picture of a camera, filling its box. The camera is let go of when the view is removed.
class CameraView : public Picture {
public:
    CameraView(int camera, QRectF box, int framesPerSecond = 12);

    /// The latest frame as the camera gave it; null until the first has come.
    const QImage& frame() const { return frame_; }

private:
    QImage frame_;
};

} // namespace velmora
