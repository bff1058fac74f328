#pragma once

#include "http/reply.h"
#include "storage/database.h"

#include <optional>

namespace velmora::server {

/// The id that a save came with, when the device that sent it holds a key: the same save sent again comes with the
/// same id. Without a key, or with an id that is not 32 hexadecimal digits, a request is no save that can be told
/// apart from another.
std::optional<QString> saveIdOf(qint64 key, const QByteArray& saveId);

/// The reply that the server gave to this key's save of this id, if it gave one.
std::optional<Reply> replyToSave(Database& database, qint64 key, const QString& save);

/// The time by which a save of this key counts: when the device says it made it, if that is not in the future, not
/// before the key's last save and not older than `oldestSaveDays`; else `now`.
QDateTime dateOfSave(Database& database, qint64 key, const QByteArray& made, const QDateTime& now);
inline constexpr int oldestSaveDays = 3;

/// Keeps the reply to this key's save, in the save's own transaction, and lets the key's oldest replies go.
/// `dated` is the time that the save counted by.
void keepReplyToSave(Database& database, qint64 key, const QString& save, const Reply& reply, const QDateTime& dated);

} // namespace velmora::server
