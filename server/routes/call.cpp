/*
 * Gives route handlers their shared steps: finding the account a form names, checking that the
 * device's key reaches it, and storing events and messages. A failed check leaves as an exception,
 * Refusal with a text or Forbidden, so a handler can use a returned value without testing it. The
 * stored details are compact JSON of the pairs that were sent.
 */
#include "routes/call.h"

#include "model/devices.h"

#include <QJsonDocument>
#include <QLocale>

namespace velmora::server {
namespace {

QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

/// Anybody on the computer may send usage events without a key, so what they keep is bounded: a short event, and only
/// a few a minute of all those that name no account.
constexpr int keylessEventBytes = 1024;
constexpr int keylessEventsPerMinute = 60;

// The length is that of the stored JSON in UTF-8 bytes, names and quotes included. The limit looks
// back over the last 60 seconds: with 60 events there, the next is refused. Events sent with a key
// but without an account count towards it too.
void checkKeylessEvent(const Call& call, const QStringList& names) {
    if (jsonText(call.pairs(names)).toUtf8().size() > keylessEventBytes)
        throw Refusal{"This event is too long."};
    if (call.database.number("SELECT count(*) FROM events WHERE student IS NULL AND happened > ?",
                             {call.now.toSecsSinceEpoch() - 60}) >= keylessEventsPerMinute)
        throw Refusal{"Too many events have come at once. Please try again in a minute."};
}

} // namespace

// A missing id or one that is no number turns into 0 and is looked up as such.
Student Call::anyStudent(const QString& name) const {
    const auto found = findStudent(database, form.text(name).toLongLong());
    if (!found)
        throw Refusal{"This account is not known."};
    return *found;
}

Student Call::student(const QString& name) const {
    Student found = anyStudent(name);
    if (!mayReach(database, key, found))
        throw Forbidden{};
    return found;
}

Student Call::ownStudent(const QString& name) const {
    Student found = anyStudent(name);
    if (!opensPhone(database, key, found.phone))
        throw Forbidden{};
    return found;
}

QString Call::classId(const QString& name) const {
    if (!classIds().contains(form.text(name)))
        throw Refusal{"Please choose a class."};
    return form.text(name);
}

// Any other text becomes empty, which in a change of details means that the stored gender stays.
QString Call::gender(const QString& name) const {
    const QString value = form.text(name).toLower();
    return value == "male" || value == "female" ? value : QString();
}

// Missing and empty fields are both left out, so an empty object tells keepsEvent that nothing was
// sent.
QJsonObject Call::pairs(const QStringList& names) const {
    QJsonObject sent;
    for (const QString& name : names)
        if (!form.text(name).isEmpty())
            sent.insert(name, form.text(name));
    return sent;
}

void Call::keepEvent(const char* kind, const QStringList& names) const {
    // An id of 0 skips the account check and is stored as NULL, the mark by which
    // checkKeylessEvent counts.
    const qint64 about = form.text("stud_id").toLongLong() == 0 ? 0 : student().id;
    database.run("INSERT INTO events (student, kind, details, happened) VALUES (nullif(?, 0), ?, ?, ?)",
                 {about, kind, jsonText(pairs(names)), now.toSecsSinceEpoch()});
}

// Unlike an event, a message needs an account. The names may be empty, as for a chat request: the
// row itself is then the message.
void Call::keepMessage(const char* kind, const QStringList& names) const {
    database.run("INSERT INTO messages (student, kind, details, sent) VALUES (?, ?, ?, ?)",
                 {student().id, kind, jsonText(pairs(names)), now.toSecsSinceEpoch()});
}

bool Call::hasSent(const Student& student, const char* kind) const {
    return database.row("SELECT 1 FROM messages WHERE student = ? AND kind = ? LIMIT 1", {student.id, kind})
        .has_value();
}

// The handler copies the names but holds just the pointer to the kind, so pass a literal or a
// constant that outlives it.
Handler keepsEvent(const char* kind, const QStringList& names) {
    return [kind, names](const Call& call) {
        if (call.pairs(names).isEmpty())
            throw Refusal{"There is nothing to keep."};
        // One that names an account is refused for want of a key anyway.
        if (call.key == 0 && call.form.text("stud_id").toLongLong() == 0)
            checkKeylessEvent(call, names);
        call.keepEvent(kind, names);
        return success();
    };
}

Reply commaColumns(const Rows& rows, std::initializer_list<const char*> columns) {
    std::vector<Field> lists;
    for (const char* name : columns)
        lists.push_back(listOf(separator::comma, rows, column(name)));
    return success(separator::dash, lists);
}

// The C locale gives English month names whatever the computer's language. The day is that of the
// local time zone.
QString dateText(qint64 time) {
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(time).date(), "d MMM yyyy");
}

} // namespace velmora::server
