#pragma once

#include "platform/clock/owner.h"
#include "platform/media/wave.h"

#include <QStringList>

#include <memory>

/// Sounds play alongside each other. They last as long on the app's clock with a sound device as without one.
namespace velmora::sound {

/// A sound that was started. Dropping the handle leaves it playing.
class Channel {
public:
    Channel() = default;
    explicit Channel(quint64 id) : id_(id) {}

    bool isPlaying() const;
    void stop() const;

private:
    quint64 id_ = 0;
};

/// Plays the library sound `library/<name>.wav` of the package to its end.
Channel play(const QString& name);

/// Plays a library sound that stops with its owner. `done` runs after the sound's length, even if it was silenced.
Channel play(Owner& owner, const QString& name, Action done = {});

/// Repeats a library sound until it is stopped.
Channel loop(const QString& name, double volume = 1);

/// Plays samples from elsewhere; `name` is what the record calls them.
Channel play(const Wave& wave, const QString& name);

/// A sound file of the package, outside the library.
class File {
public:
    /// `path` is relative to the package, as in "sounds/slot_big_win.wav".
    explicit File(QString path);

    bool exists() const;

    /// Starts from the beginning, also while it is still playing. A missing file plays nothing.
    void play();

private:
    QString path_;
    Channel channel_;
};

void stopAll();

/// With a device in use, readies the sound stack off the painting thread, so that the next sound starts at once. Once
/// a run; nothing is heard.
void prepare();

/// As a new start finds the mixer: nothing playing, nothing recorded, the full volume, a device if there is one.
void reset();

/// The master volume, from 0 to 1.
double volume();
void setVolume(double volume);

/// Off, nothing reaches a loudspeaker, and neither a camera nor a video decoder is opened.
void useDevice(bool use);
bool usesDevice();

/// The names (of a `File`, the path) of the latest sounds started since the last call, oldest first.
QStringList takePlayed();

/// The names of what can be heard now.
QStringList playing();

} // namespace velmora::sound
