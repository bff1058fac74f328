/*
 * Opens the forms that the app asks for and turns how they end into reports. The two sign-ups
 * share openSignUp(), which adds the device id and the handlers; the school and contest forms are
 * also filled from the student's account. The text editor is no Form: it sends nothing to the
 * server and hands its text over in a report. The handlers hold the desk by reference, so it has
 * to outlive the screens opened here.
 */
#include "native/screens/forms.h"

#include "native/contexts.h"
#include "native/screens/form.h"
#include "platform/device/device.h"

namespace velmora::native {
namespace {

const Form::Entry nameEntry{"name", "Your name"};
const Form::Entry phoneEntry{.name = "phone", .hint = "10 digit mobile number", .isPhoneNumber = true};
const Form::Entry schoolEntry{"school", "Name of your school"};

/// A sign-up that is given up ends without a number, and the app then asks for one itself.
/// The device that makes the number's first account is let in with it, so its sign-in asks for no code.
void openSignUp(Desk& desk, const QString& name, const QString& code, Form::Plan plan) {
    plan.given.push_back({"device_id", deviceId()});
    // leaveWith() closes the other native screens too; after a cancel only the form itself goes,
    // and what lay beneath it stays.
    plan.saved = [&desk, code](const QJsonObject& answer, const auto&) {
        desk.leaveWith(code, answer["phone"].toString());
    };
    plan.cancelled = [&desk, code] { desk.report(code); };
    auto& form = desk.open<Form>(name, std::move(plan));
    // The constructor has already added the dialog, so the backdrop comes later as a child but has
    // to lie behind it.
    form.add<ui::Backdrop>(ui::Day).setZValue(0);
}

} // namespace

void openTeacherSignUp(Desk& desk) {
    openSignUp(desk, "teacher_signup", "SIGNUP_COMPLETED",
               {.picture = "teacher",
                .heading = "Sign up as a teacher",
                .entries = {nameEntry, phoneEntry, {"centre", "Name of your centre"}, {"location", "Its town"}},
                .endpoint = "signup_teacher"});
}

void openExpertSignUp(Desk& desk) {
    openSignUp(desk, "expert_signup", "ON_EXPERT_SIGNUP",
               {.picture = "graduation-cap",
                .heading = "Sign up as a subject expert",
                .entries = {nameEntry, phoneEntry},
                .endpoint = "signup_expert"});
}

void openSchoolForm(Desk& desk, const QString& studentId) {
    // The app goes on only when the form has ended, so putting it off ends it too.
    const auto ended = [&desk](const auto&...) { desk.report("SCHOOLINFO_COMPLETED"); };
    // `ended` takes any arguments, as saved passes two and cancelled none. A failed save leaves
    // the form open, so SCHOOLINFO_ERROR can be reported several times before the one
    // SCHOOLINFO_COMPLETED.
    auto& form = desk.open<Form>(
        "school_form",
        Form::Plan{.picture = "school",
                   .heading = "Where do you go to school?",
                   .entries = {schoolEntry, {"class_id", "1", allClasses()}, {"city", "City"}, {"state", "State"}},
                   .endpoint = "school_info",
                   .given = {{"stud_id", studentId}},
                   .saved = ended,
                   .cancelled = ended,
                   .failed = [&desk] { desk.report("SCHOOLINFO_ERROR"); },
                   .cancelWords = "Later"});
    // Entry names are also the keys looked up in the account, so renaming one changes both what is
    // sent and what is filled in.
    form.fillFromAccount(studentId);
    // A returning start may have drawn nothing behind it yet.
    form.add<ui::Backdrop>(ui::Day).setZValue(0);
}

void openBoardForm(Desk& desk, const QString& studentId) {
    std::vector<Option> boards;
    for (const char* board : {"CBSE", "ICSE", "State board", "International", "Another board"})
        boards.push_back({board, board});
    // Without handlers, saving and "Later" both just close the form, and the app gets no report.
    desk.open<Form>("board_form", Form::Plan{.picture = "books",
                                             .heading = "Which board does your school follow?",
                                             .entries = {{"board", "CBSE", boards}},
                                             .endpoint = "board",
                                             .given = {{"stud_id", studentId}},
                                             .cancelWords = "Later"});
}

void openOlympiadForm(Desk& desk, const QString& studentId) {
    const auto saved = [&desk](const QJsonObject&, const QHash<QString, QString>& entered) {
        // The order of the three is part of the report. A "$" typed by the user becomes a space,
        // so that it cannot pass for a separator: "A$b", "7" and "Hill" give "A b-$-7-$-Hill".
        QStringList fields{entered["name"], entered["class_id"], entered["school"]};
        desk.report("ON_OLYMPIAD_STUDENT_INFO", fields.replaceInStrings("$", " ").join("-$-"));
    };
    // The contest cannot begin without the details, so giving up steps back out of it.
    const auto cancelled = [] { device().keyPressed(DeviceKey::Back); };
    desk.open<Form>("olympiad_form", Form::Plan{.picture = "trophy",
                                                .heading = "Who is entering the contest?",
                                                .entries = {nameEntry, schoolEntry, {"class_id", "1", allClasses()}},
                                                .endpoint = "olympiad_student",
                                                .given = {{"stud_id", studentId}},
                                                .saved = saved,
                                                .cancelled = cancelled})
        .fillFromAccount(studentId);
}

void openEditor(Desk& desk, const QString& text) {
    auto& editor = desk.open<NativeScreen>("editor");
    auto& dialog = editor.add<ui::Dialog>("memo", "Write your text", 680);
    auto& field = dialog.card.add<ui::TextField>("text", dialog.addRow(200), "Click here", TextInput::ManyLines);
    field.input.setText(text);
    field.input.takeKeyboard();
    // This handler runs after the function has returned. It may capture by reference because desk,
    // editor and field are themselves references to objects that live on; a plain local would
    // dangle.
    dialog.addButton("done_btn", "Done").onTap([&] {
        desk.report("ON_MULTILINE_EDIT_DONE", field.input.text());
        editor.remove();
    });
    // Drops the text without a report, as the back key does through NativeScreen::back().
    dialog.addButton("cancel_btn", "Cancel", ui::Quiet).onTap([&editor] { editor.remove(); });
}

} // namespace velmora::native
