#include "platform/media/devices.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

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

/// The library lies beside this one, wherever the program that loaded this one is.
QString libraryPath() {
    static const char marker = 0;
    Dl_info here{};
    if (dladdr(&marker, &here) == 0 || here.dli_fname == nullptr)
        return "libvelmora_media.so";
    return QFileInfo(QString::fromLocal8Bit(here.dli_fname)).absoluteDir().filePath("libvelmora_media.so");
}

bool opened = false;

Devices* open() {
    opened = true;
    QLibrary library(libraryPath());
    // Kept open for the rest of the run: its objects outlive every caller.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    using Entry = Devices* (*)();
    if (const auto entry = reinterpret_cast<Entry>(library.resolve("velmora_media_devices")))
        return entry();
    qCritical("There is no sound, camera, video or voice: %s", qUtf8Printable(library.errorString()));
    static NoDevices none;
    return &none;
}

} // namespace

Devices& devices() {
    static Devices* const instance = open();
    return *instance;
}

bool devicesOpened() {
    return opened;
}

} // namespace velmora::media
