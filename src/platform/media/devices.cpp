/*
 * Opens the media library on first use and keeps the result for the rest of the process. Callers
 * always get a usable reference, if need be to devices that do nothing.
 */
#include "platform/media/devices.h"

#include "platform/modules/beside.h"

namespace velmora::media {
namespace {

/// Stands in when the library cannot be opened: nothing is heard, seen or said.
class NoDevices final : public Devices {
public:
    bool hasLoudspeaker() override { return false; }
    std::unique_ptr<Loudspeaker> loudspeaker(const Wave&, double, bool) override { return nullptr; }
    Wave synthesise(const QString&, speech::Voice) override { return {}; }
    int cameraCount() override { return 0; }
    void watchCamera(Owner&, int, int, Cameras::FrameHandler) override {}
    std::unique_ptr<VideoDecoder> player(const QString&, Action) override { return nullptr; }
};

bool opened = false;

Devices* open() {
    // Set before the attempt, so `devicesOpened()` is true after a failed one too.
    opened = true;
    using Entry = Devices* (*)();
    if (const auto entry = reinterpret_cast<Entry>(openBeside("libvelmora_media.so", "velmora_media_devices")))
        return entry();
    static NoDevices none;
    return &none;
}

} // namespace

Devices& devices() {
    // A function static runs `open()` once, even if two threads arrive together, and a failed
    // opening is not retried.
    static Devices* const instance = open();
    return *instance;
}

bool devicesOpened() {
    return opened;
}

} // namespace velmora::media
