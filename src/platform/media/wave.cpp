/*
 * Reads a WAV file by walking its RIFF chunks: the format chunk sets the rate and channels, and
 * the first data chunk after a playable format ends the walk with its samples.
 */
#include "platform/media/wave.h"

#include <QFile>
#include <QtEndian>

namespace velmora {

int Wave::milliseconds() const {
    // Two bytes per sample and channel: 44100 bytes of mono at 22050 Hz last 1000 ms. The wide
    // type keeps the products from overflowing an int.
    return static_cast<int>(samples.size() * 1000 / (qsizetype{2} * channels * sampleRate));
}

std::optional<Wave> Wave::read(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray signature = source.read(12);
    if (!signature.startsWith("RIFF") || !signature.endsWith("WAVE"))
        return {};

    Wave wave;
    bool playable = false;
    for (QByteArray header; (header = source.read(8)).size() == 8;) {
        const qint64 size = qFromLittleEndian<quint32>(header.constData() + 4);
        // Checked before reading, so a chunk that claims more than the file still holds refuses
        // the whole file.
        if (size > source.bytesAvailable())
            return {};
        const QByteArray chunk = source.read(size);
        // Chunks are padded to an even length; without this skip, the header after an odd chunk
        // would be read one byte early.
        source.skip(size % 2);
        if (header.startsWith("fmt ") && size >= 16) {
            wave.channels = qFromLittleEndian<quint16>(chunk.constData() + 2);
            wave.sampleRate = qFromLittleEndian<qint32>(chunk.constData() + 4);
            const int bits = qFromLittleEndian<quint16>(chunk.constData() + 14);
            playable = bits == 16 && wave.channels > 0 && wave.sampleRate > 0;
        } else if (header.startsWith("data") && playable) {
            wave.samples = chunk;
            return wave;
        }
    }
    return {};
}

} // namespace velmora
