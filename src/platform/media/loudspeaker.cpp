#include "platform/media/loudspeaker.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>

#include <algorithm>

namespace velmora {
namespace {

/// Samples followed by silence, or by themselves again. A sound server holds back a stream too short for its buffer.
class EndlessStream : public QIODevice {
public:
    EndlessStream(QByteArray samples, bool loops) : samples_(std::move(samples)), loops_(loops) {
        QIODevice::open(ReadOnly | Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return 1 << 20; }

private:
    qint64 readData(char* data, qint64 size) override {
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

} // namespace

bool Loudspeaker::isPresent() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

Loudspeaker::Loudspeaker(const Wave& wave, double volume, bool loops)
    : stream_(std::make_unique<EndlessStream>(wave.samples, loops)) {
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setSampleRate(wave.sampleRate);
    format.setChannelCount(wave.channels);
    sink_ = std::make_unique<QAudioSink>(format);
    sink_->setBufferSize(format.bytesForDuration(200'000));
    sink_->setVolume(volume);
    sink_->start(stream_.get());
}

Loudspeaker::~Loudspeaker() {
    sink_->stop();
}

void Loudspeaker::setVolume(double volume) {
    sink_->setVolume(volume);
}

} // namespace velmora
