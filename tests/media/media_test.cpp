/*
 * Runs sound, speech, video and camera code with no screen and, but for one test, no audio device.
 * A virtual clock moved by hand lets minutes of play pass at once and pins an ending to the
 * millisecond, while callbacks write to a shared list that shows their order. The tests of library
 * loading read the process's own memory map; a mapped library tends to stay, so they need a
 * process in which nothing has loaded it yet.
 */
#include "platform/display/images.h"
#include "platform/display/stage.h"
#include "platform/media/camera.h"
#include "platform/media/devices.h"
#include "platform/media/sound.h"
#include "platform/media/speech.h"
#include "platform/media/video.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"
#include "platform/storage/storage.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <gmock/gmock.h>

namespace velmora {
namespace {

const QString film = "brain_video/brain_power_mobi.flv";

/// Answers every request with the same bytes.
struct OneFileServer : net::Transport {
    // The reply is put off, so the caller has returned from send before its handler runs. The
    // bytes are read when the reply goes out, not when the request comes in.
    void send(const net::Request&, net::Handler handler) override {
        life.after(50, [this, handler] { handler({true, bytes}); });
    }
    QByteArray bytes;
    Owner life;
};

class Media : public testing::Test {
protected:
    // Runs once for the whole suite. Qt reads the platform name while the application is
    // constructed, so the variable has to be set first. QApplication also keeps a reference to its
    // argument count, which is why that is static.
    static void SetUpTestSuite() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int none = 0;
        new QApplication(none, nullptr);
        sound::useDevice(false);
    }

    // Sounds outlive a fixture, so whatever an earlier test left playing is stopped and its record
    // of played files is taken and dropped.
    Media() {
        useClock(clock);
        sound::stopAll();
        sound::takePlayed();
    }

    static int lengthOf(const QString& file) {
        return Wave::read(storage::path(Folder::Package, file))->milliseconds();
    }

    Video& watchedVideo() {
        auto& video = stage.root().add<Video>();
        video.onReady([this] { events << "ready"; });
        video.onPlaying([this] { events << "playing"; });
        video.onEnded([this] { events << "ended"; });
        video.onFailed([this] { events << "failed"; });
        return video;
    }

    // Declared before the stage and so destroyed after it: the clock is still there while the
    // stage's nodes go.
    VirtualClock clock;
    Stage stage;
    QStringList events;
};

TEST_F(Media, EveryRecordingIsAudibleUnclippedAndUnlikeTheOthers) {
    QHash<QByteArray, QString> heard;
    const QDir package(storage::path(Folder::Package));
    for (QDirIterator files(package.path(), {"*.wav"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString name = package.relativeFilePath(files.next());
        SCOPED_TRACE(name.toStdString());
        const auto wave = Wave::read(files.filePath());
        ASSERT_TRUE(wave);
        // The wave holds raw bytes and a sample takes two of them, so the count is half the size.
        const std::span samples(reinterpret_cast<const qint16*>(wave->samples.constData()), wave->samples.size() / 2);
        double energy = 0;
        int peak = 0;
        for (const int sample : samples) {
            // The square of a 16-bit sample is at most 1,073,741,824, which still fits an int
            // before it is added to the double.
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        EXPECT_GE(wave->milliseconds(), 50);
        // The root of the mean square measures loudness over the whole recording, where one loud
        // click would satisfy a check on the peak. Full scale is 32,767, so a peak below 32,000
        // has not hit the ceiling.
        EXPECT_GT(std::sqrt(energy / samples.size()), 800);
        EXPECT_LT(peak, 32'000);
        // Looking up samples not met before gives a default string; a copy fails with the name of
        // the earlier file.
        EXPECT_EQ(heard.value(wave->samples).toStdString(), "");
        heard[wave->samples] = name;
    }
    // Without this, a folder with no recordings would pass the loop above unnoticed.
    for (const char* folder : {"soundclips/", "sounds/", "library/"})
        EXPECT_FALSE(heard.values().filter(folder).empty()) << folder;
}

TEST_F(Media, ASoundLastsItsLengthUnlessItsOwnerEnds) {
    Owner kept, ended;
    sound::play(kept, "q3", [&] { events << "q3"; });
    sound::play(ended, "q5", [&] { events << "q5"; });
    ended.end();
    clock.advance(lengthOf("library/q3.wav") - 1);
    EXPECT_EQ(sound::playing(), QStringList{"q3"});
    EXPECT_TRUE(events.empty());
    clock.advance(1);
    EXPECT_TRUE(sound::playing().empty());
    // The extra time would bring out a late callback from q5, whose owner ended, or a second one
    // from q3.
    clock.advance(5000);
    EXPECT_EQ(events, QStringList{"q3"});
}

TEST_F(Media, StoppingAllEndsALoopButStrandsNobodyWhoWaits) {
    Owner owner;
    sound::loop("bgsh", 0.3);
    clock.advance(600'000);
    EXPECT_EQ(sound::playing(), QStringList{"bgsh"});
    sound::play(owner, "q3", [&] { events << "done"; });
    // The loop had outlasted ten minutes, so it is this call that ends it. The callback of q3 must
    // still come, or a screen waiting for the sound would hang.
    sound::stopAll();
    EXPECT_TRUE(sound::playing().empty());
    clock.advance(5000);
    EXPECT_EQ(events, QStringList{"done"});
}

TEST_F(Media, AFileStartsAgainRatherThanTwiceAndAMissingOneIsSilent) {
    const QString path = "sounds/slot_big_win.wav";
    sound::File file(path);
    file.play();
    file.play();
    sound::File("sounds/missing.wav").play();
    EXPECT_EQ(sound::playing(), QStringList{path});
    // Both starts are recorded although one sound is playing; the missing file shows up in neither
    // list.
    EXPECT_EQ(sound::takePlayed(), (QStringList{path, path}));
}

TEST_F(Media, SpeechLastsAsLongAsItsWordsInBothLanguages) {
    using enum speech::Language;
    for (const auto& [text, language] : {std::pair{"Two and two make four", English}, {"दो और दो चार होते हैं", Hindi}}) {
        EXPECT_GT(speech::synthesise(text, {language, 1, 0.6}).milliseconds(),
                  speech::synthesise(text, {language}).milliseconds() * 1.3);
        speech::say("To be replaced");
        // Takes the place of the sentence before it, so one speech is playing, not two.
        speech::say(text, {language});
        EXPECT_EQ(sound::playing(), QStringList{QString("speech: ") + text});
        clock.advance(800);
        EXPECT_TRUE(speech::isSpeaking());
        clock.advance(3000);
        EXPECT_FALSE(speech::isSpeaking());
    }
}

/// Whether a library whose file name holds `name` is mapped into this process.
bool isLoaded(const QString& name) {
    // Linux lists the files mapped into a process here. If the list can't be opened the answer is
    // false, the same as for a library that is absent.
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name.toUtf8());
}

TEST_F(Media, TheSoundStackIsOpenedAtTheFirstVoiceAndNotBefore) {
    // Sounds without a device, the cameras and a video's pictures need none of it.
    sound::play("q3");
    EXPECT_EQ(cameras().count(), 0);
    stage.root().add<Video>().cue(film);
    clock.advance(100);
    for (const char* library : {"libvelmora_media", "libQt6Multimedia", "libespeak-ng"})
        EXPECT_FALSE(isLoaded(library)) << library;
    EXPECT_FALSE(media::devicesOpened());

    // Nothing is awaited before the checks that follow, so this call itself has to open the
    // devices and map the libraries.
    EXPECT_GT(speech::synthesise("Seven").milliseconds(), 200);
    EXPECT_TRUE(media::devicesOpened());
    for (const char* library : {"libvelmora_media", "libQt6Multimedia", "libespeak-ng"})
        EXPECT_TRUE(isLoaded(library)) << library;
}

TEST_F(Media, TheSoundStackIsReadiedAsideForADeviceAndNotWithoutOne) {
    ASSERT_FALSE(isLoaded("libvelmora_media"));
    // Waits in real time, since the virtual clock does not drive the loading, and keeps this
    // thread's events running meanwhile. Running out of time is no failure here; the checks after
    // it decide.
    const auto waitFor = [](const std::function<bool()>& done, int ms = 5000) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    sound::prepare();
    // Meant to run its full 500 ms, giving an unwanted load time to show.
    waitFor([] { return isLoaded("libvelmora_media"); }, 500);
    EXPECT_FALSE(isLoaded("libvelmora_media")) << "without a device nothing of it is needed";

    sound::useDevice(true);
    sound::prepare();
    // The libraries are mapped aside, and then the device itself is asked for on this thread.
    waitFor(media::devicesOpened);
    EXPECT_TRUE(isLoaded("libQt6Multimedia"));
    EXPECT_TRUE(media::devicesOpened());
    // The suite turns the device off just once, so the tests after this one depend on its being
    // turned off again.
    sound::useDevice(false);
}

TEST(Libraries, OpenSslIsOpenedAtTheFirstModuleCheckAndNotBefore) {
    EXPECT_FALSE(isLoaded("libcrypto"));
    // A hundred x's are no signed module, so the check must refuse them, and it has to open
    // OpenSSL on the way.
    EXPECT_FALSE(modules::verifies("probe.so", QByteArray(100, 'x')));
    EXPECT_TRUE(isLoaded("libcrypto"));
}

TEST_F(Media, AVideoShowsItsPicturesAndEndsAfterItsPlayingTime) {
    Video& video = watchedVideo();
    video.cue(film);
    video.play();
    clock.advance(1000);
    const QImage early = stage.picture();
    EXPECT_GT(early.pixelColor(400, 195).red(), 200) << "the pink brain";
    video.pause();
    clock.advance(60'000);
    video.play();
    // Paused time does not count. For a film of 5000 ms, 1000 are played before the pause and 3999
    // here, which leaves exactly one for the last step.
    clock.advance(video.length() - 1001);
    EXPECT_NE(stage.picture(), early);
    EXPECT_EQ(events, (QStringList{"ready", "playing", "playing"}));
    clock.advance(1);
    EXPECT_EQ(events.last(), "ended");
}

TEST_F(Media, ADownloadedVideoPlaysAndAnythingElseFails) {
    OneFileServer server;
    net::Dispatcher dispatcher(server);
    const QByteArray whole = *storage::read(Folder::Package, "sharevideo/sharevideo.mp4");
    const QString address = "https://127.0.0.1/film.mp4";
    // One video plays all the cases in turn, so it must recover from a failure, and must not reuse
    // the whole film when the same address later gives other bytes. The third case is a playlist
    // naming a local file, which must fail and not be followed.
    const std::tuple<QString, QByteArray, QStringList> cases[] = {
        {address, whole, {"ready", "playing", "ended"}},
        {address, whole.left(5000), {"failed"}},
        {address, "#EXTM3U\nfile:///etc/passwd", {"failed"}},
        {"missing.flv", {}, {"failed"}},
    };
    Video& video = watchedVideo();
    for (const auto& [source, bytes, expected] : cases) {
        server.bytes = bytes;
        video.cue(source);
        video.play();
        clock.advance(60'000);
        EXPECT_EQ(std::exchange(events, {}), expected);
    }
}

TEST_F(Media, ARemovedVideoNeverEnds) {
    Video& video = watchedVideo();
    video.cue(film);
    video.play();
    clock.advance(100);
    video.remove();
    clock.advance(60'000);
    EXPECT_FALSE(events.contains("ended"));
}

TEST_F(Media, ACameraViewShowsTheChosenCamera) {
    QImage back(8, 8, QImage::Format_RGB32), front = back;
    back.fill(Qt::red);
    front.fill(Qt::green);
    useCameras(std::make_unique<StillCameras>(std::vector{back, front}));
    auto& view = stage.root().add<CameraView>(1, QRectF(0, 0, 200, 100));
    clock.advance(100);
    // Cameras count from 0, so 1 is the green one. A square picture fitted whole into this 200 by
    // 100 view would start at x 50; green at x 5 shows that it fills the width.
    EXPECT_EQ(capture(view, view.rect()).pixelColor(5, 50), QColor(Qt::green));
    // Takes the still cameras away again, so that later tests find none.
    useCameras(nullptr);
    EXPECT_EQ(cameras().count(), 0);
}

} // namespace
} // namespace velmora
