/*
 * Synthesises a text and plays it as an ordinary sound. `current` holds the channel of the latest
 * speech, which `start()` stops before making the next.
 */
#include "platform/media/speech.h"

#include "platform/media/devices.h"
#include "platform/media/sound.h"

namespace velmora::speech {
namespace {

sound::Channel current;

/// Returns the length in milliseconds.
int start(const QString& text, Voice voice) {
    // Stopping comes before synthesis, so the old speech does not run on while the new one is
    // made.
    stop();
    const Wave wave = synthesise(text, voice);
    current = sound::play(wave, "speech: " + text);
    return wave.milliseconds();
}

} // namespace

Wave synthesise(const QString& text, Voice voice) {
    return media::devices().synthesise(text, voice);
}

void say(const QString& text, Voice voice) {
    start(text, voice);
}

void say(Owner& owner, const QString& text, Voice voice, Action done) {
    const int length = start(text, voice);
    // The channel is captured by value, so an owner that ends late stops its own speech and not a
    // newer one in `current`.
    owner.onEnd([channel = current] { channel.stop(); });
    if (done)
        owner.after(length, std::move(done));
}

bool isSpeaking() {
    return current.isPlaying();
}

void stop() {
    current.stop();
}

} // namespace velmora::speech
