#include "platform/media/video_decoder.h"

#include "platform/media/loudspeaker.h"
#include "platform/media/sound.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QProcess>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace velmora {
namespace {

class Player : public VideoDecoder {
public:
    Player(const QString& file, Action changed) {
        if (Loudspeaker::isPresent()) {
            audio_ = std::make_unique<QAudioOutput>();
            player_.setAudioOutput(audio_.get());
        }
        player_.setVideoSink(&sink_);
        QObject::connect(&sink_, &QVideoSink::videoFrameChanged, &player_,
                         [this, changed = std::move(changed)](const QVideoFrame& frame) {
                             if (!frame.isValid())
                                 return;
                             picture_ = frame.toImage().copy();
                             followMasterVolume();
                             changed();
                         });
        player_.setSource(QUrl::fromLocalFile(file));
    }

    void play(int position) override {
        constexpr int toleratedDrift = 500;
        if (std::abs(player_.position() - position) > toleratedDrift)
            player_.setPosition(position);
        followMasterVolume();
        player_.play();
    }

    void pause() override { player_.pause(); }
    QImage picture(int) override { return picture_; }

private:
    void followMasterVolume() {
        if (audio_)
            audio_->setVolume(static_cast<float>(sound::volume()));
    }

    QImage picture_;
    QVideoSink sink_;
    std::unique_ptr<QAudioOutput> audio_;
    QMediaPlayer player_;
};

class Stills : public VideoDecoder {
public:
    explicit Stills(QString file) : file_(std::move(file)) {}

    QImage picture(int position) override {
        if (std::exchange(position_, position) == position)
            return picture_;
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "quiet", "-ss", QString::number(position) + "ms", "-i", "file:" + file_,
                                "-frames:v", "1", "-c:v", "ppm", "-f", "image2pipe", "-"});
        ffmpeg.waitForFinished();
        picture_ = QImage::fromData(ffmpeg.readAllStandardOutput(), "PPM");
        return picture_;
    }

private:
    QString file_;
    int position_ = -1;
    QImage picture_;
};

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const QString& file, Action changed) {
    if (sound::usesDevice())
        return std::make_unique<Player>(file, std::move(changed));
    return std::make_unique<Stills>(file);
}

} // namespace velmora
