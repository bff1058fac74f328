/*
 * Reads a film's length from the metadata of its container, without decoding. The first bytes
 * choose between a search for FLV's duration field and a walk through MP4 boxes. Both give 0 when
 * they find nothing, which ends as no value.
 */
#include "platform/media/video_length.h"

#include <QFile>
#include <QtEndian>

namespace velmora {
namespace {

constexpr double secondsInADay = 86'400;

double flvSeconds(QFile& file) {
    const QByteArray start = file.read(1024);
    // The size is given because the text holds zero bytes: a two-byte name length of 8, the name,
    // then the marker of a number, whose eight bytes follow.
    const QByteArray field("\0\10duration\0", 11);
    const qsizetype found = start.indexOf(field);
    if (found < 0 || found + field.size() + 8 > start.size())
        return 0;
    return qFromBigEndian<double>(start.constData() + found + field.size());
}

double movieHeaderSeconds(const QByteArray& header) {
    if (header.size() < 32)
        return 0;
    const char* bytes = header.constData();
    // Version 0 stores 32-bit times, which puts the timescale at 12 and the duration at 16. A
    // duration of 90000 at a timescale of 600 gives 150 seconds.
    if (bytes[0] == 0)
        return qFromBigEndian<quint32>(bytes + 16) / static_cast<double>(qFromBigEndian<quint32>(bytes + 12));
    return static_cast<double>(qFromBigEndian<quint64>(bytes + 24)) / qFromBigEndian<quint32>(bytes + 20);
}

double mp4Seconds(QFile& file) {
    for (QByteArray box; (box = file.read(8)).size() == 8;) {
        if (box.endsWith("mvhd"))
            return movieHeaderSeconds(file.read(32));
        // Only the header of this box is passed, so the next read meets its first child.
        if (box.endsWith("moov"))
            continue;
        // The size counts the 8 header bytes already read: a box of 24 is left by skipping 16
        // more.
        const qint64 size = qFromBigEndian<quint32>(box.constData());
        if (size < 8 || !file.seek(file.pos() + size - 8))
            break;
    }
    return 0;
}

} // namespace

std::optional<int> videoLength(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return {};
    const QByteArray signature = source.peek(8);
    const double seconds = signature.startsWith("FLV")  ? flvSeconds(source)
                           : signature.endsWith("ftyp") ? mp4Seconds(source)
                                                        : 0;
    // A zero timescale yields infinity or NaN, which fails this test too. Below a day, the
    // milliseconds fit an int.
    if (seconds > 0 && seconds < secondsInADay)
        return qRound(seconds * 1000);
    return {};
}

} // namespace velmora
