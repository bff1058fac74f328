#include "platform/storage/storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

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

bool write(Folder folder, const QString& file, const QByteArray& bytes) {
    return folder != Folder::Package && writeFile(path(folder, file), bytes);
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

bool writeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty() || !makeFolder(QFileInfo(path).path()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (isInDataFolder(QDir::cleanPath(QFileInfo(path).absoluteFilePath())) && !file.setPermissions(ownFile))
        return false;
    return file.write(bytes) == bytes.size() && file.commit();
}

bool makeFolder(Folder folder, const QString& name) {
    const QString full = path(folder, name);
    return folder != Folder::Package && !full.isEmpty() && makeFolder(full);
}

} // namespace storage
} // namespace velmora
