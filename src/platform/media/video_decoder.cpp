/*
 * Chooses where a film's pictures come from: a player from the devices when sound uses the device
 * and one can be had, otherwise single frames that an ffmpeg process cuts out on request.
 */
#include "platform/media/video_decoder.h"

#include "platform/media/devices.h"
#include "platform/media/sound.h"

#include <QProcess>

namespace velmora {
namespace {

class Stills : public VideoDecoder {
public:
    explicit Stills(QString file) : file_(std::move(file)) {}

    // Blocks until ffmpeg ends or the wait times out. Asking for the same position again returns
    // the last result without a new process, even a null picture from a failed run.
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
    // Starts below zero so that a first request for position 0 still decodes.
    int position_ = -1;
    QImage picture_;
};

} // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::open(const QString& file, Action changed) {
    if (sound::usesDevice())
        if (auto player = media::devices().player(file, std::move(changed)))
            return player;
    return std::make_unique<Stills>(file);
}

} // namespace velmora
