/*
 * Keeps JPEG pictures in album folders under names that begin with their owner's id. Storing and
 * looking up build the path in the same way, so a picture is found again by the name it was sent
 * with.
 */
#include "storage/uploads.h"

#include "http/request.h"
#include "storage/files.h"

#include <QFile>
#include <QRegularExpression>

namespace velmora::server {
namespace {

bool isPlainName(const QString& name) {
    // Allows no slash and no dot but the one before the ending, so a name cannot lead out of its
    // album.
    static const QRegularExpression plain(R"(\A[A-Za-z0-9][A-Za-z0-9 _-]{0,99}\.jpe?g\z)");
    return plain.match(name).hasMatch();
}

// Looks only at the first three bytes and the last two; the picture is not decoded.
bool isJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xD8\xFF") && bytes.endsWith("\xFF\xD9");
}

} // namespace

// For owner 7, "cat.jpg" becomes "7_cat.jpg", and "7_cat.jpg" stays as it is.
QString Uploads::ownName(qint64 owner, const QString& name) {
    const QString prefix = QString::number(owner) + '_';
    return name.startsWith(prefix) ? name : prefix + name;
}

QString Uploads::store(const char* album, qint64 owner, const QString& name, const QByteArray& picture) const {
    if (!isPlainName(name))
        throw Refusal{"The picture's name cannot be used."};
    if (!isJpeg(picture))
        throw Refusal{"The picture is not a JPEG."};
    const QString kept = ownName(owner, name);
    writeWhole(folder_ + '/' + album + kept, picture);
    return album + kept;
}

bool Uploads::holds(const char* album, qint64 owner, const QString& name) const {
    return isPlainName(name) && QFile::exists(folder_ + '/' + album + ownName(owner, name));
}

} // namespace velmora::server
