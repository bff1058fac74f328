#pragma once

#include <QString>

#include <optional>

namespace velmora {

enum class Folder {
    App,       ///< private to the app: its small state files and its caches
    User,      ///< the user's selfies and trick videos
    Documents, ///< what is meant for other programs
    Package,   ///< what ships with the app; never written
};

/// Whether text from outside may be used as one segment of a path or an address.
bool isPlainName(const QString& text);

/// Whether a path stays inside the folder it starts from.
bool isInnerPath(const QString& path);

namespace storage {

/// Puts the three writable folders below `data`, and makes all of `data` its owner's alone. False when they cannot be
/// written.
bool useDataFolder(const QString& data);

/// The full path of a file, or the empty text when `file` would leave the folder.
QString path(Folder folder, const QString& file = {});

bool exists(Folder folder, const QString& file);
std::optional<QByteArray> read(Folder folder, const QString& file);
/// Writes the file whole or not at all, making its folders.
bool write(Folder folder, const QString& file, const QByteArray& bytes);
void remove(Folder folder, const QString& file);
/// Makes a folder inside one of the writable folders, as writing makes those of a file.
bool makeFolder(Folder folder, const QString& name);

/// The same for a full path, such as one the user chose.
std::optional<QByteArray> readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);

} // namespace storage
} // namespace velmora
