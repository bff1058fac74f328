/*
 * Opens the pages on which a student or a teacher picks a task or a chapter, filled from JSON that
 * is fetched once the page is open. Each opener hands its ListPage a fill function that turns the
 * answer into rows, then starts the fetch. A tapped row either leaves the desk with a message that
 * carries its ids, or opens a form that assigns the task. The openers return before a row is
 * tapped, so the handlers hold copies of the ids but refer to the desk, which must outlive the
 * pages.
 */
#include "native/screens/study_pages.h"

#include "contracts/belts.h"
#include "native/screens/form.h"

#include <QJsonArray>

namespace velmora::native {
namespace {

// The match is case-sensitive: "maths" gives the abacus and "Social Science" the microscope, while
// "Maths" or an empty name falls through to the open book.
QString pictureOf(const QString& subject) {
    return subject == "maths" ? "abacus" : subject.contains("Science") ? "microscope" : "open-book";
}

/// Adds a row for each chapter of the other subjects.
void addSubjectChapters(FetchedList& list, const QJsonObject& listing,
                        const std::function<void(const QJsonValue& subject, const QJsonValue& chapter)>& chosen) {
    for (const QJsonValue subject : listing["subjects"].toArray())
        for (const QJsonValue chapter : subject["chapters"].toArray()) {
            const QString name = subject["subject"].toString();
            // The handler copies both JSON values and the callback, since the listing may be gone
            // by the time the row is tapped.
            list.addRow(
                    {"chapter" + chapter["chapter_id"].toString(), pictureOf(name), chapter["title"].toString(), name})
                .onTap([=] { chosen(subject, chapter); });
        }
}

// Falls back to the subject when neither a belt nor a medal is set. A belt "White" and a medal
// "Gold" give "Win the White belt and the Gold medal"; the belt alone gives "Win the White belt".
QString goalOf(const QJsonValue& task) {
    QStringList goals;
    for (const char* kind : {"belt", "medal"})
        if (const QString grade = task[kind].toString(); !grade.isEmpty())
            goals.append(grade + ' ' + kind);
    return goals.isEmpty() ? task["subject"].toString() : "Win the " + goals.join(" and the ");
}

/// Asks what is to be won, if the task is a topic, and assigns it.
void openAssignForm(Desk& desk, const QString& title, const net::Pairs& task, bool isTopic) {
    // The first option of both lists has an empty value, which means that nothing is to be won;
    // goalOf skips empty grades in the same way.
    std::vector<Option> belts{{"", "No belt"}};
    std::vector<Option> medals{{"", "No medal"}};
    for (const Belt& belt : allBelts)
        belts.push_back({belt.name, belt.name + QString(" belt")});
    for (const char* medal : allMedals)
        medals.push_back({medal, medal + QString(" medal")});

    Form::Plan plan{.picture = "clipboard", .heading = "Assign: " + title, .endpoint = "assign_task", .given = task};
    // A chapter gets no entries, so its form has nothing to choose and rests on the pairs in
    // `given`.
    if (isTopic)
        plan.entries = {{.name = "belt", .hint = "White", .options = belts, .caption = "Belt to win"},
                        {.name = "medal", .hint = "", .options = medals, .caption = "Medal to win"}};
    plan.saved = [&desk, title](const auto&...) {
        desk.tell("check-mark-button", "Task assigned", title + " is now among the student's tasks.");
    };
    desk.open<Form>("assign_form", plan);
}

} // namespace

void openAssignments(Desk& desk, const QString& studentId) {
    const auto fill = [&desk](FetchedList& list, const QJsonObject& answer) {
        for (const QJsonValue task : answer["tasks"].toArray()) {
            const QString subject = task["subject"].toString();
            const QString id = task["task_id"].toString();
            auto& row = list.addRow({"task" + id, pictureOf(subject), task["title"].toString(), goalOf(task), 170});
            // The subject goes before the id, as in "maths-$-12", and the receiver has to split it
            // in that order.
            row.onTap([&desk, subject, id] { desk.leaveWith("PLAY_TOPIC", subject + "-$-" + id); });
            const QRectF status(468, 14, 168, 44);
            // Any other status, or a missing one, leaves the row without a pill.
            if (task["status"] == "completed")
                row.face.addNamed<ui::Pill>("status", "star", "Completed", status, ui::green);
            else if (task["status"] == "pending")
                row.face.addNamed<ui::Pill>("status", "hourglass-not-done", "To do", status, ui::gold);
        }
    };
    desk.open<ListPage>("assignments", "My tasks", "No tasks yet. Those that your teacher sets will show here.", fill)
        .list.fetch("tasks", {{"stud_id", studentId}});
}

void openLearnChapters(Desk& desk, const QString& studentId) {
    const auto fill = [&desk](FetchedList& list, const QJsonObject& listing) {
        addSubjectChapters(list, listing, [&desk](const QJsonValue& subject, const QJsonValue& chapter) {
            // Here the chapter id leads and the subject's name comes last, as in "7-$-2-$-maths".
            const QStringList fields{chapter["chapter_id"].toString(), subject["subject_id"].toString(),
                                     subject["subject"].toString()};
            desk.leaveWith("LEARN_CHAPTER", fields.join("-$-"));
        });
    };
    desk.open<ListPage>("schoolwork", "Learn a chapter", "There are no chapters yet.", fill)
        .list.fetch("class_listing", {{"stud_id", studentId}});
}

void openWorksheetChapters(Desk& desk) {
    const auto fill = [&desk](FetchedList& list, const QJsonObject& listing) {
        // Several topics can share a chapter, so a chapter is listed once, with the picture of its
        // first topic: topics of chapters 3, 3 and 4 give two rows. The list is local to the call,
        // so the answer for another class starts with an empty one.
        QStringList listed;
        for (const QJsonValue topic : listing["topics"].toArray())
            if (const QString id = topic["chapter_id"].toString(); !listed.contains(id)) {
                listed.append(id);
                list.addRow({"chapter" + id, topic["picture"].toString(), topic["chapter"].toString()})
                    .onTap([&desk, id] { desk.leaveWith("ON_CREATE_WORKSHEET", id); });
            }
    };
    auto& page = desk.open<ListPage>("worksheets", "Make a worksheet", "This class has no chapters.", fill,
                                     ListPage::underChoices);
    auto& classes = page.add<Stepper>("class_id", around({400, 105}, 290, 56), allClasses(), "5");
    classes.onStep = [&page, &classes] { page.list.fetch("class_listing", {{"class_id", classes.value()}}); };
    // Called once by hand, as otherwise nothing would be fetched until the class is changed.
    classes.onStep();
}

void openTaskChoice(Desk& desk, const QString& teacherId, const QString& studentId, const QString& studentName) {
    // `idName` is both the field read from the item and the name of the pair sent, so one handler
    // serves topics and chapters. It also decides whether the form offers a belt and a medal.
    const auto assign = [&desk, teacherId, studentId](const QJsonValue& item, const QString& idName) {
        const net::Pairs task{{"teacher_id", teacherId}, {"stud_id", studentId}, {idName, item[idName].toString()}};
        openAssignForm(desk, item["title"].toString(), task, idName == "topic_id");
    };
    const auto fill = [assign](FetchedList& list, const QJsonObject& listing) {
        for (const QJsonValue topic : listing["topics"].toArray())
            list.addRow({"topic" + topic["topic_id"].toString(), topic["picture"].toString(), topic["title"].toString(),
                         topic["chapter"].toString()})
                .onTap([=] { assign(topic, "topic_id"); });
        // Chapters follow the topics in the same list. The prefixes "topic" and "chapter" keep the
        // row names apart when a topic and a chapter have the same id.
        addSubjectChapters(list, listing,
                           [assign](const QJsonValue&, const QJsonValue& chapter) { assign(chapter, "chapter_id"); });
    };
    desk.open<ListPage>("task_choice", "A task for " + studentName, "This student's class has no topics.", fill)
        .list.fetch("class_listing", {{"stud_id", studentId}});
}

} // namespace velmora::native
