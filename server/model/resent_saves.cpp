/*
 * Lets a device repeat a save without its being carried out twice, by keeping the replies given to
 * each key. `saveIdOf` decides whether a request can be recognised, `replyToSave` finds the
 * earlier answer, and `keepReplyToSave` records a new one with the date that `dateOfSave` compares
 * the next save against.
 */
#include "model/resent_saves.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace velmora::server {
namespace {

/// A device sends one save at a time, and sends again only the one that it heard no reply to, which is therefore its
/// newest. A few more are kept all the same.
constexpr int repliesPerKey = 100;

} // namespace

std::optional<QString> saveIdOf(qint64 key, const QByteArray& saveId) {
    static const QRegularExpression form(R"(\A[0-9a-f]{32}\z)");
    // Lower case first, so that the same id in capitals finds the same reply.
    const QString id = QString::fromLatin1(saveId).toLower();
    if (key == 0 || !form.match(id).hasMatch())
        return std::nullopt;
    return id;
}

QDateTime dateOfSave(Database& database, qint64 key, const QByteArray& made, const QDateTime& now) {
    bool isNumber = false;
    const qint64 said = made.toLongLong(&isNumber);
    if (!isNumber)
        return now;
    const qint64 last = database.number("SELECT coalesce(max(answered), 0) FROM save_replies WHERE key = ?", {key});
    const qint64 latest = now.toSecsSinceEpoch();
    // If now is 1,000,000, three days reach back to 740,800. A save said to be made at 800,000
    // counts by that time, unless the key's last one was dated 900,000: then it counts as made
    // now. A time equal to the last is accepted.
    if (said > latest || said < last || said < latest - qint64{oldestSaveDays} * 24 * 60 * 60)
        return now;
    return QDateTime::fromSecsSinceEpoch(said, now.timeZone());
}

std::optional<Reply> replyToSave(Database& database, qint64 key, const QString& save) {
    const auto kept =
        database.row("SELECT status, type, body FROM save_replies WHERE key = ? AND save = ?", {key, save});
    if (!kept)
        return std::nullopt;
    return Reply{QByteArray::fromBase64(kept->text("body").toLatin1()), kept->text("type").toLatin1(),
                 static_cast<HttpStatus>(kept->number("status"))};
}

void keepReplyToSave(Database& database, qint64 key, const QString& save, const Reply& reply, const QDateTime& dated) {
    database.run("INSERT INTO save_replies (key, save, status, type, body, answered) VALUES (?, ?, ?, ?, ?, ?)",
                 {key, save, static_cast<qint64>(reply.status), QString::fromLatin1(reply.contentType),
                  QString::fromLatin1(reply.body.toBase64()), dated.toSecsSinceEpoch()});
    // The offset finds the 101st newest reply, and it goes with all older ones. With a hundred or
    // fewer the subquery is NULL and nothing is deleted.
    database.run("DELETE FROM save_replies WHERE key = ?1 AND id <= (SELECT id FROM save_replies WHERE key = ?1"
                 " ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                 {key, repliesPerKey});
}

} // namespace velmora::server
