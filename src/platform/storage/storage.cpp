#include "platform/storage/storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace velmora {

bool isPlainName(const QString& text) {
    const auto isForbidden = [](QChar letter) { return letter < u' ' || QStringView(u"/\\?#").contains(letter); };
    return !text.isEmpty() && text != "." && text != ".." && std::ranges::none_of(text, isForbidden);
}

bool isInnerPath(const QString& path) {
    return std::ranges::all_of((path.endsWith('/') ? path.chopped(1) : path).split('/'), isPlainName);
}

namespace storage {
namespace {

QString dataFolder;

// Room kept for the files that hold what cannot be had again, so that a full disk still takes them.
const QString reserveFile = "reserve";
constexpr qsizetype reserveBytes = qsizetype{1} << 20;
// The kept saves are written on a thread of their own, which may give the reserve up while the painting thread makes
// it again: each of these holds the lock while it looks at the file and changes it.
std::mutex reserveLock;
bool reserveMissing = false;

// The data folder holds the child's phone number and photos: nobody but its owner may read it.
constexpr QFile::Permissions ownFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions ownFile = QFile::ReadOwner | QFile::WriteOwner;

bool isInDataFolder(const QString& path) {
    return !dataFolder.isEmpty() && (path == dataFolder || path.startsWith(dataFolder + '/'));
}

/// Makes the folder and those above it that are missing; those it makes in the data folder are its owner's alone.
bool makeFolder(const QString& path) {
    const QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    if (QFileInfo(folder).isDir())
        return true;
    if (!makeFolder(QFileInfo(folder).path()) || !QDir().mkdir(folder))
        return QFileInfo(folder).isDir();
    return !isInDataFolder(folder) || QFile::setPermissions(folder, ownFolder);
}

/// Mends the modes of a data folder that an older version left readable by everyone. Links are not followed.
void makePrivate(const QString& folder) {
    QFile::setPermissions(folder, ownFolder);
    QDirIterator each(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (each.hasNext()) {
        const QFileInfo entry = each.nextFileInfo();
        if (!entry.isSymLink())
            QFile::setPermissions(entry.filePath(), entry.isDir() ? ownFolder : ownFile);
    }
}

QString folderPath(Folder folder) {
    // Programs lie one level down in the build folder, beside the package.
    static const QString package = QDir::cleanPath(QFileInfo("/proc/self/exe").symLinkTarget() + "/../../package");
    switch (folder) {
    case Folder::App:
        return dataFolder + "/app";
    case Folder::User:
        return dataFolder + "/user";
    case Folder::Documents:
        return dataFolder + "/documents";
    case Folder::Package:
        break;
    }
    return package;
}

} // namespace

bool useDataFolder(const QString& data) {
    dataFolder = QDir::cleanPath(QDir(data).absolutePath());
    {
        const std::scoped_lock lock(reserveLock);
        reserveMissing = false;
    }
    if (!makeFolder(dataFolder))
        return false;
    makePrivate(dataFolder);
    return std::ranges::all_of(std::array{Folder::App, Folder::User, Folder::Documents}, [](Folder folder) {
        return makeFolder(path(folder)) && QFileInfo(path(folder)).isWritable();
    });
}

QString path(Folder folder, const QString& file) {
    // With no data folder in use there is nowhere to write, rather than the root of the disk.
    if (folder != Folder::Package && dataFolder.isEmpty())
        return {};
    if (file.isEmpty())
        return folderPath(folder);
    return isInnerPath(file) ? folderPath(folder) + '/' + file : QString();
}

bool exists(Folder folder, const QString& file) {
    return QFileInfo(path(folder, file)).isFile();
}

std::optional<QByteArray> read(Folder folder, const QString& file) {
    return readFile(path(folder, file));
}

bool write(Folder folder, const QString& file, const QByteArray& bytes, Sync sync) {
    if (folder == Folder::Package)
        return false;
    if (writeFile(path(folder, file), bytes, sync))
        return true;
    // What the app keeps for itself may use the reserve; a cache or a picture may not.
    return folder == Folder::App && sync == Sync::ToDisk && giveUpReserve() &&
           writeFile(path(folder, file), bytes, sync);
}

bool makeReserve() {
    const std::scoped_lock lock(reserveLock);
    if (!exists(Folder::App, reserveFile)) {
        // Bytes that no file system can pack into less room than they take.
        QByteArray noise(reserveBytes, Qt::Uninitialized);
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(noise.data()), reserveBytes / 4);
        reserveMissing = !writeFile(path(Folder::App, reserveFile), noise, Sync::Later);
    }
    return !reserveMissing;
}

bool giveUpReserve() {
    const std::scoped_lock lock(reserveLock);
    if (!exists(Folder::App, reserveFile))
        return false;
    reserveMissing = QFile::remove(path(Folder::App, reserveFile));
    return reserveMissing;
}

bool reserveGivenUp() {
    const std::scoped_lock lock(reserveLock);
    return reserveMissing;
}

void remove(Folder folder, const QString& file) {
    if (folder != Folder::Package && exists(folder, file))
        QFile::remove(path(folder, file));
}

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes, Sync sync) {
    if (path.isEmpty() || !makeFolder(QFileInfo(path).path()))
        return false;
    const QString full = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo old(full);
    if (old.isDir())
        return false;
    // The new bytes go to a file beside the old one, which they replace only once every one of them is written.
    QByteArray spare = QFile::encodeName(full + ".XXXXXX");
    const int file = mkostemp(spare.data(), O_CLOEXEC);
    if (file < 0)
        return false;
    const auto giveUp = [&spare] {
        unlink(spare.constData());
        return false;
    };
    // A file outside the data folder, such as one the user chose, keeps its mode, or is readable by all.
    struct stat held {};
    const bool isOwn = isInDataFolder(full);
    const mode_t mode = isOwn                                                   ? S_IRUSR | S_IWUSR
                        : stat(QFile::encodeName(full).constData(), &held) == 0 ? held.st_mode & 07777
                                                                                : 0644;
    bool whole = fchmod(file, mode) == 0;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t wrote = ::write(file, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        whole = wrote > 0;
        done += std::max<ssize_t>(wrote, 0);
    }
    whole = whole && (sync == Sync::Later || fsync(file) == 0);
    // A file system may tell of a failed write only at the close.
    whole = close(file) == 0 && whole;
    if (!whole || rename(spare.constData(), QFile::encodeName(full).constData()) != 0)
        return giveUp();
    if (sync == Sync::ToDisk) {
        // The new name is on the disk only once its folder is.
        const int folder = open(QFile::encodeName(old.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool named = folder >= 0 && fsync(folder) == 0;
        if (folder >= 0)
            close(folder);
        return named;
    }
    return true;
}

bool makeFolder(Folder folder, const QString& name) {
    const QString full = path(folder, name);
    return folder != Folder::Package && !full.isEmpty() && makeFolder(full);
}

} // namespace storage
} // namespace velmora
