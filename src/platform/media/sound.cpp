/*
 * Starts sounds and keeps them in one shared mixer. The ways of playing all lead to `start()`,
 * which records the name, enters the sound under a new id and opens a loudspeaker if the device is
 * in use. A `Channel` holds only that id, so a handle to a sound already dropped finds nothing and
 * does no harm. Whether a sound is playing is judged by the app's clock, not by the device.
 */
#include "platform/media/sound.h"

#include "platform/clock/clock.h"
#include "platform/media/devices.h"
#include "platform/media/loudspeaker.h"
#include "platform/modules/beside.h"
#include "platform/storage/storage.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <map>

namespace velmora::sound {
namespace {

constexpr qsizetype recordLength = 500;

/// How long the device may still be playing a sound that has ended on the app's clock.
constexpr int deviceDelay = 500;

struct Started {
    QString name;
    double volume;
    qint64 end;
    // Null when no device plays the sound. Erasing the entry destroys the loudspeaker and so
    // silences it.
    std::unique_ptr<Loudspeaker> loudspeaker;

    bool isPlaying() const { return appClock().now() < end; }
};

struct Mixer {
    bool usesDevice = true;
    double volume = 1;
    // Incremented before use, so the first id is 1 and the 0 of a default `Channel` matches no
    // sound.
    quint64 lastId = 0;
    std::map<quint64, Started> sounds;
    QStringList played;
};

Mixer& mixer() {
    static Mixer instance;
    return instance;
}

Channel start(const Wave& wave, const QString& name, double volume, bool loops) {
    Mixer& state = mixer();
    // Ended sounds without a loudspeaker are cleared here. Those with one wait for their timer, as
    // the device may still be playing the tail.
    std::erase_if(state.sounds,
                  [](const auto& entry) { return !entry.second.isPlaying() && !entry.second.loudspeaker; });
    state.played.append(name);
    if (state.played.size() > recordLength)
        state.played.removeFirst();

    const Channel channel(++state.lastId);
    const qint64 end = loops ? std::numeric_limits<qint64>::max() : appClock().now() + wave.milliseconds();
    // Keeps the sound's own volume without the master volume, so that `setVolume()` can work out
    // the product afresh.
    Started& started = state.sounds[state.lastId] = {name, volume, end, nullptr};
    // `usesDevice` comes first, since `isPresent()` would open the media library.
    if (state.usesDevice && Loudspeaker::isPresent()) {
        // The device has to be let go of while Qt is still there.
        [[maybe_unused]] static const auto atExit = (qAddPostRoutine(stopAll), true);
        started.loudspeaker = Loudspeaker::open(wave, volume * state.volume, loops);
        // A sound of 1200 ms is let go of after 1700 ms. A loop gets no timer and lasts until it
        // is stopped.
        if (!loops)
            QTimer::singleShot(wave.milliseconds() + deviceDelay, [channel] { channel.stop(); });
    }
    return channel;
}

Wave librarySound(const QString& name) {
    const auto wave = Wave::read(storage::path(Folder::Package, "library/" + name + ".wav"));
    // A missing sound goes on as an empty wave: its name is still recorded and a `done` action is
    // still scheduled.
    if (!wave)
        qCritical("There is no library sound \"%s\"", qUtf8Printable(name));
    return wave.value_or(Wave{});
}

} // namespace

bool Channel::isPlaying() const {
    const auto found = mixer().sounds.find(id_);
    return found != mixer().sounds.end() && found->second.isPlaying();
}

void Channel::stop() const {
    mixer().sounds.erase(id_);
}

Channel play(const QString& name) {
    return play(librarySound(name), name);
}

Channel play(Owner& owner, const QString& name, Action done) {
    const Wave wave = librarySound(name);
    const Channel channel = play(wave, name);
    owner.onEnd([channel] { channel.stop(); });
    if (done)
        owner.after(wave.milliseconds(), std::move(done));
    return channel;
}

Channel loop(const QString& name, double volume) {
    return start(librarySound(name), name, volume, true);
}

Channel play(const Wave& wave, const QString& name) {
    return start(wave, name, 1, false);
}

File::File(QString path) : path_(std::move(path)) {}

bool File::exists() const {
    return storage::exists(Folder::Package, path_);
}

void File::play() {
    // Without this the earlier playing would go on beneath the new one. It also means that a file
    // that cannot be read still ends the earlier sound.
    channel_.stop();
    if (const auto wave = Wave::read(storage::path(Folder::Package, path_)))
        channel_ = sound::play(*wave, path_);
}

void stopAll() {
    mixer().sounds.clear();
}

void prepare() {
    static bool asked = false;
    // `asked` is set last, so a call made while the device is off does not use up the one
    // preparation.
    if (!mixer().usesDevice || media::devicesOpened() || std::exchange(asked, true))
        return;
    // The libraries are mapped aside; the device itself is asked for here, on the thread that will play.
    mapBeside("libvelmora_media.so", [] {
        // Tested again, as the device may have been switched off since the request.
        if (mixer().usesDevice)
            Loudspeaker::isPresent();
    });
}

void reset() {
    mixer() = Mixer{};
}

double volume() {
    return mixer().volume;
}

void setVolume(double volume) {
    mixer().volume = std::clamp(volume, 0.0, 1.0);
    for (const auto& [id, started] : mixer().sounds)
        if (started.loudspeaker)
            started.loudspeaker->setVolume(started.volume * mixer().volume);
}

void useDevice(bool use) {
    // Sounds are dropped on any call, so none outlives the setting it was started under.
    stopAll();
    mixer().usesDevice = use;
}

bool usesDevice() {
    return mixer().usesDevice;
}

QStringList takePlayed() {
    return std::exchange(mixer().played, {});
}

QStringList playing() {
    QStringList names;
    for (const auto& [id, started] : mixer().sounds)
        if (started.isPlaying())
            names.append(started.name);
    return names;
}

} // namespace velmora::sound
