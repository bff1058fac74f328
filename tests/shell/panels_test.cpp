/*
 * Follows teachers and students through their panels and the forms on them. The tests change whose
 * record is in force, by visiting a student, practising or being refused, and check that the
 * registry keys agree with the screen afterwards. The key stud_id names the record in use, while
 * teacher_stud_id keeps the teacher's own to return to.
 */
#include "contracts/teacher_tasks.h"
#include "platform/settings.h"
#include "registry/keys/funzone.h"
#include "shell/shell_keys.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

using Panels = Journey;

TEST_F(Panels, ATeacherPractisesAsAStudentAndComesBack) {
    returnAsTeacher(*this, "Bright Star Academy");
    launch();
    waitFor("probtnmc");
    // The board shows the name in capitals with one word to a line.
    EXPECT_EQ(textAt("tsv/tn/tutionname"), "BRIGHT\nSTAR\nACADEMY");
    tap("probtnmc");
    waitFor("teacher_panel/add_student_btn");
    const QString teacherId = key::teacher_id();
    const QString ownId = key::stud_id();
    // A teacher has a student record of her own for practising. Its id is held apart, because
    // stud_id changes with each visit.
    EXPECT_EQ(key::teacher_stud_id(), ownId);

    const QString studentId = addStudent(*this, "Asha Rao", 2, "9000000055");
    tap("student" + studentId + "/visit_btn");
    waitFor("student_panel/practice_btn");
    // During a visit stud_id and cur_user_type turn to the student, while user_type, teacher_id
    // and teacher_stud_id stay the teacher's. Leaving depends on those.
    EXPECT_EQ(key::stud_id(), studentId);
    EXPECT_EQ(key::user_type(), "Teacher");
    EXPECT_EQ(key::teacher_id(), teacherId);
    EXPECT_EQ(key::cur_user_type(), "TuitionStudent");
    EXPECT_EQ(key::teacher_stud_id(), ownId);
    EXPECT_FALSE(canTap("student_panel/add_account_btn")) << "a visiting teacher adds no account to the phone";

    tap("student_panel/exit_btn");
    waitFor("teacher_panel/practice_btn");
    tap("teacher_panel/practice_btn");
    // Practising from the panel puts the teacher's own record back in force, so nothing she plays
    // is counted for the student she visited.
    waitUntil([] { return key::stud_id() == key::teacher_stud_id(); }, "the teacher's own record");
    EXPECT_EQ(key::cur_user_type(), "Teacher");
    EXPECT_EQ(key::callfrom(), "teacher_panel");
}

TEST_F(Panels, PractisingAsSoonAsThePanelShowsLeadsSomewhere) {
    returnAsTeacher(*this);
    launch();
    tap("probtnmc");
    // Start-up is still ending while the panel comes in.
    waitUntil([&] { return canTap("teacher_panel/practice_btn"); }, "the teacher panel", patienceMs);
    // Tapped at its spot in the first moment it can be tapped, to hit the time when start-up and
    // panel overlap.
    driver().tap(driver().control("teacher_panel/practice_btn").spot);
    run(3000);
    // Either screen will do. What must not happen is that the early tap leaves the user on
    // neither.
    EXPECT_TRUE(canTap("teacher_panel/practice_btn") || canTap("classthumbs/c1"));
}

TEST_F(Panels, ARefusedOrUnansweredRecordLeadsBackToThePanelWithTheAccountInForce) {
    returnAsTeacher(*this);
    const QString studentId = addStudent(*this, "Asha Rao", 2);
    const QString ownId = key::stud_id();
    for (const bool answered : {true, false}) {
        SCOPED_TRACE(answered ? "refused" : "never answered");
        // A value the test can recognise: if the failed visit had cleared or replaced the
        // account's data, 75 would be gone.
        key::totalcoins = 75;
        answered ? replyWith("getteacherstudent_data.php", "failed") : hold("getteacherstudent_data.php");
        tap("student" + studentId + "/visit_btn");
        // The wait has to cover the round without an answer, in which the app must give up by
        // itself.
        waitFor("teacher_panel/add_student_btn", 11'000);
        EXPECT_EQ(key::stud_id(), ownId);
        EXPECT_EQ(key::totalcoins(), 75);
        EXPECT_EQ(key::cur_user_type(), "Teacher");
    }
    // The record that comes after all is too late to take the teacher away from her panel.
    release("getteacherstudent_data.php");
    // The late record needs time to arrive, or the checks below would pass before it could do
    // harm.
    run(2000);
    EXPECT_TRUE(canTap("teacher_panel/add_student_btn"));
    EXPECT_EQ(key::stud_id(), ownId);
}

TEST_F(Panels, PractisingEndsATaskThatWasInPlay) {
    returnAsStudent(*this);
    // The class must be kept before the lines below overwrite it: class 2 is put aside, the task
    // plays in class 7, and practising brings class 2 back.
    keepClassBeforeTask();
    key::tstaskplay = true;
    key::class_id = "7";
    key::curclass = "class7";
    key::taskbelt = "Yellow";
    key::taskmedal = "Gold";
    tap("student_panel/practice_btn");
    run(1000);
    EXPECT_FALSE(key::tstaskplay());
    EXPECT_EQ(key::taskbelt(), "none");
    EXPECT_EQ(key::taskmedal(), "none");
    EXPECT_EQ(key::class_id(), "2");
    EXPECT_EQ(key::curclass(), "class2");
}

TEST_F(Panels, AFormThatFailsSaysSoAndCanBeTriedAgain) {
    returnAsTeacher(*this);
    tap("add_student_btn");
    // Saving the blank form must leave it open with a message, so that the name can be filled in
    // and saved on the same form.
    tap("student_form/save_btn");
    run(500);
    EXPECT_FALSE(textAt("student_form/message").isEmpty());
    fill("student_form/name", "Asha Rao");
    tap("student_form/save_btn");
    waitFor("teacher_panel/add_student_btn");
    EXPECT_TRUE(shows("Asha Rao"));
}

TEST_F(Panels, AStudentWhoseNumberHoldsAccountsIsAddedWithoutIt) {
    returnAsTeacher(*this);
    // Another device signs in with the number first, so it already holds an account when the
    // teacher enters it.
    askServerAsAnotherDevice(net::Form(settings().host + "/velmora/userlogin_multiple.php",
                                       {{"paytmphone", "9123456780"}, {"device_id", "the family's phone"}}));
    addStudent(*this, "Meena Rao", 2, "9123456780");
    waitUntil([this] { return !textAt("student_form/message").isEmpty(); }, "the form to say why");
    EXPECT_EQ(textAt("student_form/message"),
              "This number has accounts already. Leave it out, and the student is added without it.");
    // Clearing the number is enough: the name typed earlier is still in the form and is saved with
    // it.
    fill("student_form/phone", "");
    tap("student_form/save_btn");
    waitFor("teacher_panel/add_student_btn");
    EXPECT_TRUE(shows("Meena Rao"));
}

TEST_F(Panels, TabAndShiftTabMoveBetweenAFormsFieldsAndEnterSavesIt) {
    returnAsTeacher(*this);
    tap("add_student_btn");
    tap("student_form/name");
    driver().type("Meena Rao");
    // The key comes with its character, as from a keyboard. The checks below show that the tab
    // moved the focus and did not end up in the name.
    driver().pressKey(Qt::Key_Tab, "\t");
    driver().type("9123456780");
    EXPECT_EQ(textAt("student_form/name"), "Meena Rao");
    EXPECT_EQ(textAt("student_form/phone"), "9123456780");
    // Back to the name, whose words are chosen, as on the desktop, so that typing replaces them.
    driver().pressKey(Qt::Key_Backtab);
    driver().type("Meena Iyer");
    EXPECT_EQ(textAt("student_form/name"), "Meena Iyer");
    EXPECT_EQ(textAt("student_form/phone"), "9123456780");
    // Enter is pressed while the name has the focus, not the last field, and must save the form
    // all the same.
    driver().pressKey(Qt::Key_Return, "\r");
    waitFor("teacher_panel/add_student_btn");
    EXPECT_TRUE(shows("Meena Iyer"));
}

} // namespace
} // namespace velmora
