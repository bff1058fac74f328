#include "storage/files.h"

#include "http/request.h"

#include <QDir>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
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
    // The bytes go to a file beside, which takes the name only once all of them are on the disk: a full disk leaves
    // nothing half written under it.
    QByteArray spare = QFile::encodeName(path + ".XXXXXX");
    const int file = mkostemp(spare.data(), O_CLOEXEC);
    bool whole = file >= 0;
    int failure = whole ? 0 : errno;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t wrote = ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        whole = wrote > 0;
        failure = whole ? 0 : errno;
        done += std::max<ssize_t>(wrote, 0);
    }
    // A file system may tell of a failed write only when the file is synced or closed.
    if (whole && fsync(file) != 0) {
        whole = false;
        failure = errno;
    }
    if (file >= 0 && close(file) != 0 && whole) {
        whole = false;
        failure = errno;
    }
    if (!whole || rename(spare.constData(), QFile::encodeName(path).constData()) != 0) {
        if (file >= 0)
            unlink(spare.constData());
        if (failure == ENOSPC || failure == EDQUOT)
            throw DiskFull("The disk has no room for " + path.toStdString() + ".");
        throw std::runtime_error("The file " + path.toStdString() + " cannot be written.");
    }
}

} // namespace velmora::server
