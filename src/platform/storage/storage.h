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

/// Whether a write waits until its bytes are on the disk itself, so that a power cut just after keeps them.
enum class Sync {
    ToDisk, ///< for what cannot be had again: a child's wins, the device's key and id
    Later,  ///< for what can be fetched or made again, such as a cached download
};

/// Puts the three writable folders below `data`, and makes all of `data` its owner's alone. False when they cannot be
/// written.
bool useDataFolder(const QString& data);

/// The full path of a file, or the empty text when `file` would leave the folder.
QString path(Folder folder, const QString& file = {});

bool exists(Folder folder, const QString& file);
std::optional<QByteArray> read(Folder folder, const QString& file);
/// Writes the file whole or not at all, making its folders. True only once every byte is written (and, with
/// `Sync::ToDisk`, on the disk); otherwise, as on a full disk, the old file stays as it was.
bool write(Folder folder, const QString& file, const QByteArray& bytes, Sync sync = Sync::ToDisk);
void remove(Folder folder, const QString& file);
/// A file of room kept in the app's folder, given up when a file of the app's own that must last would not fit
/// otherwise (by `write` with `Sync::ToDisk`), or when the server's disk is full. Makes it where it is missing, if
/// there is room for it; false when there is not.
bool makeReserve();
/// Frees the room; false when there was none kept.
bool giveUpReserve();
/// Whether the reserve is missing: given up, or not made for want of room.
bool reserveGivenUp();
/// Makes a folder inside one of the writable folders, as writing makes those of a file.
bool makeFolder(Folder folder, const QString& name);

/// The same for a full path, such as one the user chose.
std::optional<QByteArray> readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes, Sync sync = Sync::ToDisk);

} // namespace storage
} // namespace velmora
