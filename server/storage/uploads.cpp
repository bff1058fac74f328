#include "storage/uploads.h"

#include "http/request.h"
#include "storage/files.h"

#include <QFile>
#include <QRegularExpression>

namespace velmora::server {
namespace {

bool isPlainName(const QString& name) {
    static const QRegularExpression plain(R"(\A[A-Za-z0-9][A-Za-z0-9 _-]{0,99}\.jpe?g\z)");
    return plain.match(name).hasMatch();
}

bool isJpeg(const QByteArray& bytes) {
    return bytes.startsWith("\xFF\xD8\xFF") && bytes.endsWith("\xFF\xD9");
}

} // namespace

QString Uploads::store(const char* album, const QString& name, const QByteArray& picture) const {
    if (!isPlainName(name))
        throw Refusal{"The picture's name cannot be used."};
    if (!isJpeg(picture))
        throw Refusal{"The picture is not a JPEG."};
    writeWhole(folder_ + '/' + album + name, picture);
    return album + name;
}

bool Uploads::holds(const char* album, const QString& name) const {
    return isPlainName(name) && QFile::exists(folder_ + '/' + album + name);
}

} // namespace velmora::server
