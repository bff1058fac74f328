// A teacher's task by taps: assigned in the teacher panel, started from the student's own panel, played and ended.
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "shell/shell.h"
#include "support/answering.h"
#include "support/signing_in.h"

#include <QFile>

namespace velmora {

namespace {

constexpr const char* studentNumber = "9000000002";

class TaskRoad : public Journey {
protected:
    /// A teacher adds Asha to class 2 and gives her Even and Odd, to win up to the yellow belt and the bronze medal.
    void assignEvenAndOdd() {
        returnAsTeacher(*this);
        addStudent(*this, "Asha Rao", 2, studentNumber);
        tap("assign_btn");
        tap("topic642");
        tap("assign_form/belt/next");
        tap("assign_form/medal/next");
        tap("assign_form/save_btn");
        waitUntil([this] { return !requests("assign_task").empty(); }, "the task saved");
    }

    /// Asha signs in with her own number on the same device, which her number's code lets in: the teacher's key
    /// opens none of her family's number.
    void signInAsStudent() {
        QFile::remove(dataPath("app/initinfo.txt"));
        launch();
        typeNumber(*this, studentNumber);
        fill("otpcheckmc/number_txt", latestCode(*this));
        tap("otpcheckmc/savedetails_btnmc");
        tap("school_form/cancel_btn");
        waitFor("student_panel/tasks_btn");
        tap("tasks_btn");
    }

    /// What the marks of a task screen say, White to Black and then Bronze to Gold.
    QStringList marks(const QString& screen) {
        QStringList said;
        for (const char* mark :
             {"wbmc", "ybmc", "obmc", "gbmc", "bbmc", "pbmc", "rbmc", "brbmc", "blbmc", "bmmc", "smmc", "gmmc"})
            said << textAt(screen + "/" + mark + "/status");
        return said;
    }

    static int rootState() { return key::main_base.clip()->state(); }

    /// The path of the first control whose last name begins so.
    QString firstControl(const QString& start) {
        for (const drive::Sighting& control : driver().controls())
            if (control.path.section('/', -1).startsWith(start))
                return control.path;
        return {};
    }
};

const QStringList toWin{"To win", "To win", "", "", "", "", "", "", "", "To win", "", ""};

TEST_F(TaskRoad, TheStudentPlaysTheTeachersTaskAndFindsHerPanelAgainAtItsEnd) {
    assignEvenAndOdd();
    signInAsStudent();
    forgetRequests();
    tap("task642");
    waitFor("taskoverviewmc/proceed_btnmc");
    ASSERT_EQ(requests("gettopictaskdata.php").size(), 1u);
    EXPECT_EQ(requests("gettopictaskdata.php")[0]["topic_id"], "642");
    EXPECT_EQ(requests("gettopictaskdata.php")[0]["stud_id"], key::stud_id());
    EXPECT_EQ(textAt("taskoverviewmc/ttitle"), "Even and Odd");
    EXPECT_EQ(marks("taskoverviewmc"), toWin);
    EXPECT_EQ(key::taskbelt() + key::taskmedal(), "YellowBronze");
    EXPECT_EQ(key::taskbeltcounter(), 1);
    EXPECT_TRUE(key::tstaskplay());
    EXPECT_EQ(Key("curtopicid").text() + Key("curtopicfile").text() + key::curclass(), "642c2_2_1.soclass2");

    // Proceed hands the topic to play.
    tap("proceed_btnmc");
    waitUntil([] { return rootState() >= root::sg; }, "the topic's start");
    EXPECT_FALSE(canTap("taskoverviewmc/proceed_btnmc"));

    // Reaching the target opens the task-done screen, whose button leads back to the student panel.
    moveMainRoot(root::ts);
    driver().play("taskcompmc", 3);
    waitFor("taskcompmc/proceed_btnmc");
    // Done, the task shows all that it asked for as won.
    EXPECT_EQ(marks("taskcompmc"), (QStringList{"Won", "Won", "", "", "", "", "", "", "", "Won", "", ""}));
    tap("taskcompmc/proceed_btnmc");
    // The panel opens on the tasks, where the play-topic event left it.
    waitFor("assignments/task642");
    EXPECT_EQ(rootState(), root::ts);
    EXPECT_EQ(key::backkeypos(), "student_panel");
    EXPECT_TRUE(key::savestuddata());
    EXPECT_TRUE(key::tstaskplay());

    // Practice of her own choosing leaves the task.
    back();
    tap("student_panel/practice_btn");
    waitUntil([] { return !key::tstaskplay(); }, "task mode to end");
    EXPECT_EQ(key::taskbelt(), "none");

    // A level she then clears is saved as her own practice, not as the task's.
    tap("subs/maths_pro_btnmc");
    waitFor("chapterbtnmc0");
    tap("chapterbtnmc0");
    waitFor("topicbtnmc0");
    tap("topicbtnmc0");
    waitFor("achieve_belts_btnmc");
    tap("achieve_belts_btnmc");
    waitFor("stgplay_msg");
    tap("stgplay_msg");
    waitFor("card02");
    tap("card02");
    forgetRequests();
    while (requests("update_streaks.php").empty()) {
        waitUntil([this] { return canAnswer(*this) || !requests("update_streaks.php").empty(); }, "a question");
        if (requests("update_streaks.php").empty())
            answerRightly(*this);
    }
    EXPECT_EQ(requests("update_streaks.php")[0]["task"], "no");
}

TEST_F(TaskRoad, BackFromTheTaskLeadsToHerTasks) {
    assignEvenAndOdd();
    signInAsStudent();
    const auto leaves = [this](const std::function<void()>& goBack) {
        tap("task642");
        waitFor("taskoverviewmc/proceed_btnmc");
        goBack();
        waitFor("assignments/task642");
        EXPECT_EQ(rootState(), root::ts);
        EXPECT_EQ(key::backkeypos(), "student_panel");
        EXPECT_FALSE(canTap("taskoverviewmc/proceed_btnmc"));
    };
    leaves([this] { back(); });
    leaves([this] { tap("taskoverviewmc/back_btn"); });

    // A task that is still awaited can be left too, and stays left when it comes.
    hold("gettopictaskdata.php");
    tap("task642");
    tap("taskoverviewmc/back_btn");
    waitFor("assignments/task642");
    release("gettopictaskdata.php");
    run(1000);
    EXPECT_EQ(mainScreen(Screen::taskoverviewmc).clip()->state(), 1);
    EXPECT_EQ(key::backkeypos(), "student_panel");
}

TEST_F(TaskRoad, ARefusedTaskLeavesTheStudentAsSheWasAndBackOnHerPanel) {
    assignEvenAndOdd();
    signInAsStudent();
    // A first task of class 3 is in play when the next one is refused.
    replyWith("gettopictaskdata.php", "success-$-3-$-3_ch-$-77-$-Chapter-$-3_1_t-$-900-$-c3_1_1-$-Some topic-$-"
                                      "White$Yellow$Orange-$-completed-$-none-$-");
    tap("task642");
    waitFor("taskoverviewmc/proceed_btnmc");
    EXPECT_EQ(key::class_id(), "3");
    EXPECT_EQ(marks("taskoverviewmc").mid(0, 3), (QStringList{"Won", "", ""}));
    tap("proceed_btnmc");
    waitUntil([] { return rootState() >= root::sg; }, "the topic's start");
    // The task overlay's button leads back to her tasks, the task still in play.
    moveMainRoot(root::ts);
    driver().play("teacherviews_mc", 3);
    tap("teacherviews_mc/ssp_btn1");
    waitFor("assignments/task642");
    EXPECT_TRUE(key::tstaskplay());
    EXPECT_TRUE(key::savestuddata());

    replyWith("gettopictaskdata.php", "not your student");
    tap("task642");
    waitFor("taskoverviewmc/back_btn");
    EXPECT_FALSE(key::tstaskplay());
    EXPECT_EQ(key::class_id() + key::curclass(), "2class2");
    EXPECT_EQ(Key("curtopicid").text(), "900") << "the refused task wrote nothing";
    EXPECT_EQ(key::taskbelt(), "none");
    EXPECT_TRUE(key::taskbeltArr().isEmpty());
    tap("taskoverviewmc/back_btn");
    waitFor("assignments/task642");
    EXPECT_EQ(rootState(), root::ts);
}

TEST_F(TaskRoad, AChapterOfAWordPuzzleSubjectGoesStraightToItsModule) {
    returnAsTeacher(*this);
    addStudent(*this, "Asha Rao", 2, studentNumber);
    tap("assign_btn");
    waitUntil([this] { return !firstControl("chapter").isEmpty(); }, "the chapters");
    const QString chapter = firstControl("chapter");
    const QString chapterId = chapter.section('/', -1).mid(QString("chapter").size());
    tap(chapter);
    tap("assign_form/save_btn");
    waitUntil([this] { return !requests("assign_task").empty(); }, "the task saved");

    signInAsStudent();

    // A refusal starts nothing and leads back to the tasks.
    replyWith("getchaptertaskdata.php", "refused");
    tap("task" + chapterId);
    tap("taskoverviewmc/back_btn");
    waitFor("assignments/task" + chapterId);
    EXPECT_FALSE(key::tstaskplay());
    EXPECT_TRUE(Key("eng_curchapterid").text().isEmpty());

    forgetRequests();
    tap("task" + chapterId);
    waitUntil([] { return rootState() == root::esub; }, "the word-puzzle module");
    ASSERT_EQ(requests("getchaptertaskdata.php").size(), 1u);
    EXPECT_EQ(requests("getchaptertaskdata.php")[0]["chapter_id"], chapterId);
    EXPECT_EQ(Key("eng_curchapterid").text(), chapterId);
    EXPECT_THAT(QStringList({"english", "science"}), testing::Contains(Key("selectedSub").text()));
    EXPECT_TRUE(key::tstaskplay());
    EXPECT_FALSE(canTap("taskoverviewmc/proceed_btnmc"));
}

TEST_F(TaskRoad, TheOverlaysHomeButtonEndsTaskModeAndRestoresTheClass) {
    assignEvenAndOdd();
    signInAsStudent();
    replyWith("gettopictaskdata.php", "success-$-4-$-4_ch-$-77-$-Chapter-$-4_1_t-$-900-$-c4_1_1-$-Some topic-$-"
                                      "White-$-pending-$-none-$-");
    tap("task642");
    tap("taskoverviewmc/proceed_btnmc");
    waitUntil([] { return rootState() >= root::sg; }, "the topic's start");
    moveMainRoot(root::ts);
    driver().play("teacherviews_mc", 3);
    waitFor("teacherviews_mc/hmp_btn1");
    EXPECT_EQ(key::backkeypos(), "student_panel");
    tap("teacherviews_mc/hmp_btn1");
    waitUntil([] { return !key::tstaskplay(); }, "task mode to end");
    EXPECT_EQ(key::class_id(), "2");
    EXPECT_FALSE(key::savestuddata());
    EXPECT_FALSE(canTap("teacherviews_mc/hmp_btn1"));
}

TEST_F(TaskRoad, TheTeachersOverlayLeadsToHerPanelOrToHerOwnPractice) {
    for (const bool toPanel : {true, false}) {
        SCOPED_TRACE(toPanel ? "teacher panel" : "my practice");
        returnAsTeacher(*this);
        // Practice tapped while the start-up still ends leads back to the panel.
        waitUntil([] { return dynamic_cast<shell::Shell&>(*key::tarvin.node()).state() == shell::Shell::running; },
                  "the start-up to end");
        tap("teacher_panel/practice_btn");
        waitFor("maths_pro_btnmc");
        driver().play("teacherviews_mc", 2);
        waitFor("teacherviews_mc/ssp_btn");
        EXPECT_EQ(textAt("teacherviews_mc/code_txt"), key::teacher_id());
        EXPECT_EQ(key::backkeypos(), "teacher_panel");
        forgetRequests();
        if (toPanel) {
            tap("teacherviews_mc/ssp_btn");
            waitFor("teacher_panel/add_student_btn");
            EXPECT_TRUE(key::savestuddata());
        } else {
            tap("teacherviews_mc/hmp_btn");
            waitUntil([this] { return !requests("getteacherstudent_data.php").empty(); }, "her own record");
            waitFor("maths_pro_btnmc");
            ASSERT_EQ(requests("getteacherstudent_data.php").size(), 1u);
            EXPECT_EQ(requests("getteacherstudent_data.php")[0]["stud_id"], key::teacher_stud_id());
            EXPECT_EQ(key::stud_id(), key::teacher_stud_id());
            EXPECT_FALSE(key::savestuddata());
            EXPECT_FALSE(canTap("teacher_panel/add_student_btn"));
        }
        EXPECT_FALSE(canTap("teacherviews_mc/ssp_btn"));
        if (toPanel)
            quit();
    }
}

} // namespace

} // namespace velmora
