#pragma once

#include "platform/display/clip.h"
#include "platform/media/sound.h"

namespace velmora {

/// Holds one sound module of the package, which it loads on state 2.
class soundclip final : public Clip {
public:
    explicit soundclip(const QString& curSound) {
        stopAt(2, [this, curSound] { soundloader_mc.emplace(curSound + ".wav"); });
    }

    /// Silent until the module has been loaded.
    void playSound() {
        if (soundloader_mc)
            soundloader_mc->play();
    }

private:
    std::optional<sound::File> soundloader_mc;
};

} // namespace velmora
