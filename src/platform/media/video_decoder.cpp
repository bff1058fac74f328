#include "platform/media/video_decoder.h"

#include "platform/media/loudspeaker.h"
#include "platform/media/sound.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace velmora {
namespace {

class Player : public VideoDecoder {
public:
    Player(const QString& file, Action changed) {
        if (Loudspeaker::isPresent())
            player_->setAudioOutput(new QAudioOutput(player_));
        player_->setVideoSink(new QVideoSink(player_));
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

    QMediaPlayer* player_ = new QMediaPlayer(QCoreApplication::instance());
    QObject listener_;
    QImage picture_;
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
