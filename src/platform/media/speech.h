#pragma once

#include "platform/clock/owner.h"
#include "platform/media/wave.h"

/// Text read aloud, one text at a time. The record of sounds names it "speech: " and the text.
namespace velmora::speech {

enum class Language { English, Hindi };

/// Pitch and rate are 1 for the ordinary voice.
struct Voice {
    Language language = Language::English;
    double pitch = 1;
    double rate = 1;
};

Wave synthesise(const QString& text, Voice voice = {});

/// Takes the place of whatever is being said.
void say(const QString& text, Voice voice = {});

/// Stops with its owner. `done` runs after the speech's length, even if it was silenced.
void say(Owner& owner, const QString& text, Voice voice = {}, Action done = {});

bool isSpeaking();
void stop();

} // namespace velmora::speech
