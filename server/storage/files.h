#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::server {

/// Makes the folder, for its owner alone, unless it is there. Returns its path; throws when it cannot be used.
QString ensureFolder(const QString& path);

/// Writes the file whole or not at all, for its owner alone, and makes its folder. Throws when that fails.
void writeWhole(const QString& path, const QByteArray& bytes);

} // namespace velmora::server
