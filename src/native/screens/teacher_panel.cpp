/*
 * Builds a teacher's home from a list of students, a column of action buttons and a tick box for
 * the locking mode. The constructor lays these out and then calls refresh(), whose answer goes to
 * fill() for the heading, the locking state and the rows. Adding a student ends in another
 * refresh(), so new rows come from a fetched answer and not from the form. Both fill() and
 * saveLocking() pass the locking state through showLocking(), which keeps the box and the mode
 * reported to the desk in step.
 */
#include "native/screens/teacher_panel.h"

#include "native/screens/form.h"
#include "native/screens/study_pages.h"

#include <QJsonArray>

namespace velmora::native {
namespace {

// Boxes 0 to 3 go to the buttons in the constructor and box 4 to the locking box, so one more
// button needs the locking box moved on.
QRectF actionBox(int index) {
    return ui::gridCell(index, 1, {562, 80, 224, 68}, 11);
}

} // namespace

TeacherPanel::TeacherPanel(Desk& desk, QString teacherId, const QString& teacherCode, const QString& ownStudentId)
    : NativeScreen(desk), teacherId_(std::move(teacherId)),
      ribbon_(ui::addPage(
                  *this, "My students", [this] { back(); }, "exit_btn")
                  .ribbon),
      students_(add<FetchedList>(QRectF(14, 80, 546, 400), "No students yet. Add your first one!",
                                 [this](FetchedList&, const QJsonObject& answer) { fill(answer); })),
      locking_(add<ui::TickBox>("locking_btn", "Locking mode", actionBox(4), "locked")) {
    // Ends a visit begun with a row's "Practise" button, which sets this flag.
    desk.teacherIsVisiting = false;
    addNamed<ui::Pill>("code", "teacher", teacherCode, QRectF(616, 14, 170, 46), ui::paper);

    int index = 0;
    // Each call takes the next box, so the order of the calls is the order of the buttons.
    const auto addAction = [&](const char* name, const char* words, QColor colour, const char* picture, Action act) {
        auto& button = add<ui::Button>(name, words, actionBox(index++), colour, picture);
        button.label.setStyle(ui::title(20, ui::textOn(colour)));
        button.onTap(std::move(act));
    };
    addAction("add_student_btn", "Add a student", ui::Primary, "student", [this] { addStudent(); });
    addAction("practice_btn", "My practice", ui::blue, "martial-arts-uniform",
              [this, ownStudentId] { desk_.leaveWith("TEACHER_PRACTICE", ownStudentId); });
    addAction("greetings_btn", "Greetings", ui::green, "love-letter", [this] { desk_.leaveWith("SHOW_GREETINGS"); });
    addAction("worksheet_btn", "Worksheet", ui::orange, "page-facing-up", [this] { openWorksheetChapters(desk_); });
    locking_.onChange([this](bool locked) { saveLocking(locked); });
    refresh();
}

void TeacherPanel::fill(const QJsonObject& answer) {
    // Without a centre, or with "none", the ribbon keeps the text it has, at first "My students".
    if (const QString centre = answer["centre"].toString(); !centre.isEmpty() && centre != "none")
        ribbon_.label.setText(centre);
    // Must be a JSON boolean: a missing value, or a string such as "yes", counts as false and
    // reports the end of the locking mode.
    showLocking(answer["locked"].toBool());

    for (const QJsonValue student : answer["students"].toArray()) {
        const QString id = student["stud_id"].toString();
        const QString name = student["name"].toString();
        const int belts = student["belts"].toInt();
        QStringList details{className(student["class_id"].toString()),
                            QString::number(belts) + (belts == 1 ? " belt" : " belts")};
        // Drops an empty class name, so that the row reads "3 belts" and not ", 3 belts".
        details.removeAll(QString());
        Node& row = students_.addRow({"student" + id, "student", name, details.join(", "), 214}).face;
        row.add<ui::Button>("assign_btn", "Assign", QRectF(314, 10, 96, 52), ui::violet).onTap([this, id, name] {
            openTaskChoice(desk_, teacherId_, id, name);
        });
        row.add<ui::Button>("visit_btn", "Practise", QRectF(418, 10, 108, 52), ui::blue).onTap([this, id] {
            // Set before leaving, so that the flag is already true when the message is handled.
            desk_.teacherIsVisiting = true;
            desk_.leaveWith("STUDENT_PRACTICE", id);
        });
    }
}

// The guard drops the refresh if the panel has ended by the time the form is saved, since the
// handler uses `this`.
void TeacherPanel::addStudent() {
    desk_.open<Form>("student_form",
                     Form::Plan{.picture = "student",
                                .heading = "Add a student",
                                .entries = {{"name", "The student's name"},
                                            {"class_id", "1", allClasses()},
                                            {.name = "phone", .hint = "Mobile number, if any", .isPhoneNumber = true}},
                                .endpoint = "add_student",
                                .given = {{"teacher_id", teacherId_}},
                                .saved = life().guard([this](const auto&...) { refresh(); })});
}

// `locked` is the state the box has just been given. If the save fails, the opposite is shown
// again: a failed tick from off to on goes back to off. Switching the mode off succeeds without a
// message.
void TeacherPanel::saveLocking(bool locked) {
    save(life(), "locking", {{"teacher_id", teacherId_}, {"locked", locked ? "yes" : "no"}},
         [this, locked](const Answer& answer) {
             showLocking(answer.ok ? locked : !locked);
             if (!answer.ok)
                 desk_.tell("warning", "That did not work", answer.error);
             else if (locked)
                 desk_.tell("locked", "Locking mode is on",
                            "Your students can open only the topics that you assign, and the app's exit buttons lead "
                            "to the classes.");
         });
}

// Reports on each call, even when nothing has changed, so after every fetched answer the desk
// hears the current mode again.
void TeacherPanel::showLocking(bool locked) {
    locking_.setTicked(locked);
    desk_.report(locked ? "BEGIN_LOCKING_MODE" : "END_LOCKING_MODE");
}

} // namespace velmora::native
