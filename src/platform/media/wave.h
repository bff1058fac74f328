#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// Sound as 16-bit samples.
struct Wave {
    int sampleRate = 22050;
    int channels = 1;
    QByteArray samples;

    int milliseconds() const;

    /// Nothing for a file that is missing, cut short or not 16-bit WAV.
    static std::optional<Wave> read(const QString& file);
};

} // namespace velmora
