#include "platform/media/speech.h"

#include "platform/media/sound.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace velmora::speech {
namespace {

constexpr int wordsPerMinute = 165;
constexpr int middlePitch = 50;

sound::Channel current;

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples)
        static_cast<Wave*>(events->user_data)->samples.append(reinterpret_cast<char*>(samples), qsizetype{count} * 2);
    return 0;
}

/// Returns the length in milliseconds.
int start(const QString& text, Voice voice) {
    stop();
    const Wave wave = synthesise(text, voice);
    current = sound::play(wave, "speech: " + text);
    return wave.milliseconds();
}

} // namespace

Wave synthesise(const QString& text, Voice voice) {
    static const int sampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    Wave wave;
    if (sampleRate <= 0 || text.trimmed().isEmpty())
        return wave;
    wave.sampleRate = sampleRate;
    espeak_SetSynthCallback(collectSamples);
    espeak_SetVoiceByName(voice.language == Language::Hindi ? "hi+f3" : "en+f3");
    espeak_SetParameter(espeakRATE, qRound(wordsPerMinute * std::clamp(voice.rate, 0.5, 2.5)), 0);
    espeak_SetParameter(espeakPITCH, qRound(middlePitch * std::clamp(voice.pitch, 0.0, 2.0)), 0);
    const QByteArray bytes = text.toUtf8();
    espeak_Synth(bytes.constData(), static_cast<size_t>(bytes.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &wave);
    return wave;
}

void say(const QString& text, Voice voice) {
    start(text, voice);
}

void say(Owner& owner, const QString& text, Voice voice, Action done) {
    const int length = start(text, voice);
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
