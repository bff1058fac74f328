/*
 * Backs the media platform with Qt Multimedia and eSpeak NG, through one shared QtDevices object.
 * Speech is first synthesised into a Wave, and a loudspeaker plays any Wave by letting an audio
 * sink pull from an endless stream. Video frames arrive by signal and are kept as the latest
 * picture, whereas camera frames are fetched on the owner's beat for as long as that owner lives.
 */
#include "platform/media/devices.h"

#include "platform/media/sound.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QAudioSink>
#include <QCamera>
#include <QCameraDevice>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

#include <espeak-ng/speak_lib.h>

#include <algorithm>

namespace velmora::media {
namespace {

bool hasAudioOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

/// Samples followed by silence, or by themselves again. A sound server holds back a stream too short for its buffer.
class EndlessStream : public QIODevice {
public:
    EndlessStream(QByteArray samples, bool loops) : samples_(std::move(samples)), loops_(loops) {
        // Opened at once, because the sink can only read from a device that is already open.
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    // A fixed figure, whatever has been read, because this stream never runs out.
    qint64 bytesAvailable() const override { return 1 << 20; }

private:
    qint64 readData(char* data, qint64 size) override {
        // Fills the whole request every time. With samples A B C and a request for five bytes, a
        // looping stream gives A B C A B, any other gives A B C and two zeros. Empty samples give
        // silence either way.
        std::generate_n(data, size, [this] {
            if (loops_ && next_ == samples_.size())
                next_ = 0;
            return next_ < samples_.size() ? samples_.at(next_++) : '\0';
        });
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    QByteArray samples_;
    bool loops_;
    qsizetype next_ = 0;
};

class SinkLoudspeaker final : public Loudspeaker {
public:
    SinkLoudspeaker(const Wave& wave, double volume, bool loops)
        : stream_(std::make_unique<EndlessStream>(wave.samples, loops)) {
        QAudioFormat format;
        format.setSampleFormat(QAudioFormat::Int16);
        format.setSampleRate(wave.sampleRate);
        format.setChannelCount(wave.channels);
        sink_ = std::make_unique<QAudioSink>(format);
        // The duration is in microseconds: 0.2 s of mono sound at 22,050 Hz is 4,410 samples, or
        // 8,820 bytes. The size has to be set before the sink starts.
        sink_->setBufferSize(format.bytesForDuration(200'000));
        sink_->setVolume(volume);
        sink_->start(stream_.get());
    }

    ~SinkLoudspeaker() override { sink_->stop(); }

    void setVolume(double volume) override { sink_->setVolume(volume); }

private:
    // Declared before the sink, so it is destroyed after it: the sink reads through a bare pointer
    // to this stream.
    std::unique_ptr<QIODevice> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

constexpr int wordsPerMinute = 165;
constexpr int middlePitch = 50;

int collectSamples(short* samples, int count, espeak_EVENT* events) {
    // eSpeak passes a null pointer when the speech is over. The count is in 16-bit samples, hence
    // two bytes each, and user_data is the Wave given to espeak_Synth. Returning 0 lets synthesis
    // go on.
    if (samples)
        static_cast<Wave*>(events->user_data)->samples.append(reinterpret_cast<char*>(samples), qsizetype{count} * 2);
    return 0;
}

QList<QCameraDevice> camerasFromBackToFront() {
    auto devices = QMediaDevices::videoInputs();
    // False sorts before true, so front cameras go last; the stable sort keeps the system's order
    // within each group.
    std::ranges::stable_sort(devices, {},
                             [](const auto& device) { return device.position() == QCameraDevice::FrontFace; });
    return devices;
}

// The session is declared last and so goes first, before the camera and sink it points to.
struct Capture {
    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession session;
};

class Player : public VideoDecoder {
public:
    Player(const QString& file, Action changed) {
        if (hasAudioOutput())
            player_->setAudioOutput(new QAudioOutput(player_));
        player_->setVideoSink(new QVideoSink(player_));
        // The listener is the connection's context. It dies with this object, so a frame that
        // arrives while the player awaits its delayed deletion no longer calls in here.
        QObject::connect(player_->videoSink(), &QVideoSink::videoFrameChanged, &listener_,
                         [this, changed = std::move(changed)](const QVideoFrame& frame) {
                             if (!frame.isValid())
                                 return;
                             picture_ = frame.toImage().copy();
                             followMasterVolume();
                             changed();
                         });
        player_->setSource(QUrl::fromLocalFile(file));
    }

    /// Destroying a player while it has a picture on its way would hold the app up for a third of a second.
    ~Player() override {
        player_->pause();
        QTimer::singleShot(500, player_, &QObject::deleteLater);
    }

    void play(int position) override {
        constexpr int toleratedDrift = 500;
        // Small drift is left alone to avoid needless seeks: at 10,000 ms, a call for 10,400 just
        // plays on, while one for 10,600 jumps.
        if (std::abs(player_->position() - position) > toleratedDrift)
            player_->setPosition(position);
        followMasterVolume();
        player_->play();
    }

    void pause() override { player_->pause(); }
    QImage picture(int) override { return picture_; }

private:
    void followMasterVolume() {
        if (QAudioOutput* audio = player_->audioOutput())
            audio->setVolume(static_cast<float>(sound::volume()));
    }

    // Belongs to the application object, not to this class, so that it can outlive the destructor
    // until its timer fires.
    QMediaPlayer* player_ = new QMediaPlayer(QCoreApplication::instance());
    QObject listener_;
    QImage picture_;
};

class QtDevices final : public Devices {
public:
    bool hasLoudspeaker() override { return hasAudioOutput(); }

    std::unique_ptr<Loudspeaker> loudspeaker(const Wave& wave, double volume, bool loops) override {
        return std::make_unique<SinkLoudspeaker>(wave, volume, loops);
    }

    Wave synthesise(const QString& text, speech::Voice voice) override {
        // Runs once per process. A result of zero or less means that eSpeak did not start, and
        // each later call then returns an empty Wave.
        static const int sampleRate =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        Wave wave;
        if (sampleRate <= 0 || text.trimmed().isEmpty())
            return wave;
        wave.sampleRate = sampleRate;
        espeak_SetSynthCallback(collectSamples);
        espeak_SetVoiceByName(voice.language == speech::Language::Hindi ? "hi+f3" : "en+f3");
        // A rate of 3 is held to 2.5 and gives 413 words per minute; a pitch of 2 gives 100.
        espeak_SetParameter(espeakRATE, qRound(wordsPerMinute * std::clamp(voice.rate, 0.5, 2.5)), 0);
        espeak_SetParameter(espeakPITCH, qRound(middlePitch * std::clamp(voice.pitch, 0.0, 2.0)), 0);
        const QByteArray bytes = text.toUtf8();
        // In synchronous mode this returns only after the callback has had its last samples, so a
        // local Wave can serve as user data. The size includes the closing zero byte.
        espeak_Synth(bytes.constData(), static_cast<size_t>(bytes.size()) + 1, 0, POS_CHARACTER, 0,
                     espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &wave);
        return wave;
    }

    int cameraCount() override { return static_cast<int>(camerasFromBackToFront().size()); }

    void watchCamera(Owner& owner, int camera, int framesPerSecond, Cameras::FrameHandler handler) override {
        // The index counts in the sorted list, and one out of range gives a null device.
        const QCameraDevice device = camerasFromBackToFront().value(camera);
        if (device.isNull() || !owner.isLive())
            return;
        // Both closures share the capture, which lives until the owner has dropped them.
        auto capture = std::make_shared<Capture>();
        capture->camera.setCameraDevice(device);
        capture->session.setCamera(&capture->camera);
        capture->session.setVideoSink(&capture->sink);
        capture->camera.start();
        owner.onEnd([capture] { capture->camera.stop(); });
        owner.onBeat(framesPerSecond, [capture, handler = std::move(handler)] {
            if (const QVideoFrame frame = capture->sink.videoFrame(); frame.isValid())
                handler(frame.toImage().copy());
        });
    }

    std::unique_ptr<VideoDecoder> player(const QString& file, Action changed) override {
        return std::make_unique<Player>(file, std::move(changed));
    }
};

} // namespace
} // namespace velmora::media

velmora::media::Devices* velmora_media_devices() {
    static velmora::media::QtDevices devices;
    return &devices;
}
