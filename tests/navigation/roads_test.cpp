// Whole roads through the real app, by taps and the back key, against the real server.
#include "contracts/main_root.h"
#include "support/signing_in.h"

namespace velmora {

namespace {

using Roads = Journey;

// Goes in as far as a chapter's topics and then out again with the back key alone. Four presses
// reach the four screens in `steps`, and a fifth, on the panel, ends the app.
TEST_F(Roads, ASignUpReachesTheTopicListAndTheBackKeyLeadsOutOfTheApp) {
    signUp(*this);
    scrollTo("c5");
    tap("c5");
    waitFor("chapterbtnmc0");
    run(1500);
    EXPECT_EQ(textAt("chapterbtnmc0/title_txt"), "Geometry Basics");
    tap("chapterbtnmc0");
    waitForText("Clock Angles");

    // Each press goes one step back: chapters, classes, the zone chooser, the panel, and out.
    const char* steps[] = {"chapterbtnmc0", "c1", "trainnow_btn", "student_panel/practice_btn"};
    for (const char* shown : steps) {
        back();
        waitFor(shown);
    }
    // Checked before the last press, so that an app which quits one step too early is noticed.
    EXPECT_FALSE(driver().device().exited);
    back();
    run(2000);
    EXPECT_TRUE(driver().device().exited);
}

// The second launch is what puts the signed-up student on the panel. Leaving the name form must
// both bring the panel back and take the form away, not merely cover it.
TEST_F(Roads, AStudentWithNoNameIsAskedForItOffThePanelAndTheBackKeyLeadsBackThere) {
    signUp(*this);
    launch();
    tap("school_form/cancel_btn");
    tap("student_panel/practice_btn");
    waitFor("namengendermc/stname");
    back();
    waitFor("student_panel/practice_btn");
    EXPECT_FALSE(canTap("namengendermc/stname"));
    EXPECT_FALSE(shows("What is your name?"));
}

TEST_F(Roads, AReturningStudentOfClassFiveFindsTheClassesBelowFromThePanel) {
    returnAsStudent(*this, "5");
    tap("student_panel/practice_btn");
    waitFor("maths_pro_btnmc");
    tap("maths_pro_btnmc");
    waitFor("chapterbtnmc3");
    run(1500);
    // The second row's names lie below the list, over the strip of new belts, until it is pulled up.
    driver().drag({400, 300}, {0, -120});
    run(1500);
    QStringList chapters;
    for (int index = 0; index < 4; ++index)
        chapters << textAt(QString("chapterbtnmc%1/title_txt").arg(index));
    EXPECT_EQ(chapters, (QStringList{"Geometry Basics", "Fractions", "Fraction Basics", "Even and Odd"}));
    // Together with the four titles this fixes the length of the list: indices 0 to 3 and no more.
    EXPECT_FALSE(canTap("chapterbtnmc4"));

    tap("chapterbtnmc1");
    waitForText("Count Shaded Fractions");
    forgetRequests();
    tap("topicbtnmc0");
    // The keys are read once the open has been reported, since the tap alone does not mean that
    // the topic has been chosen. The path begins with class4 although the student is in class 5.
    waitUntil([&] { return !requests("update_topicopens.php").empty(); }, "the open count");
    EXPECT_EQ(Key("ctopicfromclass").text() + '/' + Key("curchapter").text() + '/' + Key("curtopic").text(),
              "class4/6_fractions/6_3_count_shaded_fraction");
}

TEST_F(Roads, AnAccountSwitchLeavesTheOldMainRootBehind) {
    returnAsStudent(*this, "5");
    tap("student_panel/practice_btn");
    waitFor("maths_pro_btnmc");
    // This reference does not keep the node alive: it turns false when the node is destroyed,
    // which the check after the switch relies on.
    const Ref<Node> firstRoot = key::main_base.node();
    const QString firstStudent = Key("stud_id").text();
    ASSERT_TRUE(firstRoot);
    back();
    waitFor("c1");
    back();
    waitFor("trainnow_btn");
    back();
    waitFor("student_panel/add_account_btn");

    tap("add_account_btn");
    fill("account_form/name", "Ravi Rao");
    tap("account_form/save_btn");
    tap("ok_btn");
    tap("switch_account_btn");
    tap("user2");
    tap("school_form/cancel_btn");
    waitFor("student_panel/practice_btn");
    tap("student_panel/practice_btn");
    // There may be no main root for a while during the switch, so a missing one must not pass for
    // a new one.
    waitUntil([&] { return key::main_base.node() && key::main_base.node() != firstRoot.get(); }, "a new main root");
    EXPECT_FALSE(firstRoot) << "the first account's main root is still there";
    EXPECT_NE(Key("stud_id").text(), firstStudent);
    // An empty id would also differ from the first student's, hence the second check.
    EXPECT_NE(Key("stud_id").text(), "");
}

} // namespace

} // namespace velmora
