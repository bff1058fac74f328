#include "platform/storage/storage.h"

#include <QDir>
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
    dataFolder = QDir(data).absolutePath();
    return std::ranges::all_of(std::array{Folder::App, Folder::User, Folder::Documents}, [](Folder folder) {
        return QDir().mkpath(path(folder)) && QFileInfo(path(folder)).isWritable();
    });
}

QString path(Folder folder, const QString& file) {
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
    QSaveFile file(path);
    return !path.isEmpty() && QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace storage
} // namespace velmora
