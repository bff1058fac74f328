#pragma once

#include "content/catalogue.h"
#include "http/form.h"
#include "http/reply.h"
#include "model/students.h"
#include "options.h"
#include "storage/outbox.h"
#include "storage/uploads.h"

#include <QDateTime>

namespace velmora::server {

/// The kinds of message whose sending changes what the app offers afterwards.
namespace message {
inline constexpr auto feedback = "feedback";
inline constexpr auto lessonFeedback = "lesson feedback";
inline constexpr auto appRating = "app rating";
inline constexpr auto advisorRequest = "advisor request";
inline constexpr auto chatRequest = "chat request";
} // namespace message

/// One request, with all that its handler may use.
struct Call {
    const Form& form;
    Database& database;
    Outbox& outbox;
    const Uploads& uploads;
    const Options& options;
    QString origin;
    QDateTime now;
    /// The key that the asking device showed; 0 for none that the server holds.
    qint64 key = 0;
    /// Whether this request is the first to show the key.
    bool keyShownFirst = false;

    /// The account whose id is in this pair; refuses an unknown one, and one that the asking device may not reach.
    Student student(const QString& name = "stud_id") const;
    /// The same, for what belongs to the account's number: only a key that opens the number itself reaches it, and a
    /// teacher does not through her students.
    Student ownStudent(const QString& name = "stud_id") const;
    /// The same for a pair that may name anybody's account, as a public profile does.
    Student anyStudent(const QString& name) const;
    /// The entry whose id is in this pair; refuses an unknown one.
    template <typename Item>
    const Item& listed(const std::vector<Item>& items, const QString& name) const {
        const Item* item = findById(items, form.number(name));
        if (!item)
            throw Refusal{"That is not on offer."};
        return *item;
    }
    const Topic& topic(const QString& name = "topic_id") const { return listed(topics(), name); }
    /// The class in this pair; refuses an unknown one.
    QString classId(const QString& name) const;
    /// "male", "female" or nothing.
    QString gender(const QString& name) const;

    /// The full address of a path under the base path.
    QString address(const QString& path) const { return origin + "/velmora/" + path; }
    /// Those of these pairs that were sent, unchanged.
    QJsonObject pairs(const QStringList& names) const;
    /// Keeps these pairs as a usage event, whether or not a student has signed in; refuses one about another's account.
    void keepEvent(const char* kind, const QStringList& names) const;
    /// Keeps these pairs as a message from the student.
    void keepMessage(const char* kind, const QStringList& names) const;
    bool hasSent(const Student& student, const char* kind) const;
};

using Handler = std::function<Reply(const Call&)>;
/// Handlers by their path under the base path.
using Routes = std::map<QString, Handler>;

/// A handler that does nothing but keep a usage event.
Handler keepsEvent(const char* kind, const QStringList& names);

/// "success" and then each of these columns as a comma list.
Reply commaColumns(const Rows& rows, std::initializer_list<const char*> columns);

/// A stored time as the app shows it: "26 Dec 2026".
QString dateText(qint64 time);

/// For `listOf` over rows.
inline auto column(const char* name) {
    return [name](const Row& row) { return row.text(name); };
}

inline auto dateColumn(const char* name) {
    return [name](const Row& row) { return dateText(row.number(name)); };
}

} // namespace velmora::server
