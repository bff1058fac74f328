#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace velmora {

/// A real file system of a few megabytes, mounted for one test, that can be filled to the last byte and freed again.
/// Mounting needs root, as in CI; elsewhere `mounted()` is false, and the test says that it skipped.
class SmallDisk {
public:
    /// Mounted over `at`, an empty folder, or else over a folder of its own.
    explicit SmallDisk(int megabytes, const QString& at = {}) : path_(at.isEmpty() ? place_.path() : at) {
        const QByteArray options = "size=" + QByteArray::number(megabytes) + "m,mode=0700";
        mounted_ = geteuid() == 0 && QDir(path_).exists() &&
                   mount("tmpfs", QFile::encodeName(path_).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            umount2(QFile::encodeName(path_).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path(const QString& inside = {}) const { return inside.isEmpty() ? path_ : path_ + '/' + inside; }

    /// Takes every byte that is left, leaving the disk full.
    void fill() {
        const int filler = open(QFile::encodeName(path(fillerName)).constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const QByteArray block(64 * 1024, 'x');
        // Smaller and smaller blocks, until not one byte more goes in.
        for (size_t size = block.size(); filler >= 0 && size > 0; size /= 2)
            while (::write(filler, block.constData(), size) == static_cast<ssize_t>(size)) {
            }
        if (filler >= 0)
            close(filler);
    }
    /// Gives back what `fill` took.
    void free() { QFile::remove(path(fillerName)); }

private:
    static constexpr const char* fillerName = ".filler";
    QTemporaryDir place_;
    QString path_;
    bool mounted_ = false;
};

#define SKIP_WITHOUT(disk)                                                                                             \
    if (!(disk).mounted())                                                                                             \
    GTEST_SKIP() << "a small file system can be mounted only by root"

} // namespace velmora
