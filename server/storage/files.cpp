#include "storage/files.h"

#include "http/request.h"

#include <QDir>
#include <QSaveFile>
#include <stdexcept>

namespace velmora::server {

QString ensureFolder(const QString& path) {
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfo folder(path);
    if (!folder.isDir() || !folder.isWritable())
        throw std::runtime_error("The folder " + path.toStdString() + " cannot be used.");
    return path;
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    ensureFolder(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.commit()) {
        if (file.error() == QFileDevice::ResourceError)
            throw DiskFull("The disk has no room for " + path.toStdString() + ".");
        throw std::runtime_error("The file " + path.toStdString() + " cannot be written.");
    }
}

} // namespace velmora::server
