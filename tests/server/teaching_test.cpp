/*
 * Checks what a teacher can do on the server: add students, assign tasks, follow their progress
 * and lock students to their tasks. A teacher and one student are made on the server before a
 * test's body runs, and the helpers act for that pair. The `device` member says which device is
 * signing in, so tests that play the family switch it and must put it back.
 */
#include "server/server_fixture.h"

namespace velmora::server {
namespace {

class ServerTeaching : public ServerTest {
protected:
    static constexpr auto familyPhone = "9876543210";

    /// Signs up a teacher, and signs in on this device as the panel does next.
    QString newTeacher(const char* phone) {
        // A number that already has a teacher gives the same id again, which the first test relies
        // on.
        const QString id = native("signup_teacher", {{"phone", phone},
                                                     {"name", "Mrs Rao"},
                                                     {"centre", "Bright Minds Tuition"},
                                                     {"device_id", device}})["stud_id"]
                               .toString();
        EXPECT_EQ(signIn(phone)[5], "false") << "the form made the account, and the sign-in finds it";
        return id;
    }
    bool assign(Pairs task) {
        // The usual ids go in front of the task's own fields. A test can therefore add a second
        // `teacher_id` or `stud_id` behind them and expect that one to be judged.
        task.insert(task.begin(), {{"teacher_id", teacher}, {"stud_id", student}});
        return native("assign_task", task)["ok"].toBool();
    }
    // Expects the newest task first. With no tasks the value is undefined, which equals no status
    // text.
    QJsonValue newestTask() { return native("tasks", {{"stud_id", student}})["tasks"].toArray().at(0); }
    /// Signs in on the family's own device, which gives the number's code the first time: the teacher made the
    /// number's first account, but she is not its family.
    QStringList familySignIn() {
        // Becomes the family's device and keeps the former name, which is restored before
        // returning so that later calls act for the teacher again.
        const QString teachers = std::exchange(device, "family");
        // A device without a key has not been verified yet. The first sign-in sends a code, the
        // newest in the outbox, and entering it lets the second sign-in return the full record.
        if (!keys.contains(device)) {
            signIn(familyPhone, device);
            EXPECT_TRUE(
                accepts("verifyOTP.php", {{"device_id", device}, {"OTP", outbox("code").back()["code"].toString()}}));
        }
        QStringList record = signIn(familyPhone, device);
        device = teachers;
        return record;
    }

    // Must stay above `student`, whose initialiser sends this id; members are initialised in the
    // order they are declared.
    QString teacher = newTeacher("9444444444");
    QString student =
        native("add_student",
               {{"teacher_id", teacher}, {"name", "Asha"}, {"class_id", 5}, {"phone", familyPhone}})["stud_id"]
            .toString();
};

TEST_F(ServerTeaching, StudentsJoinATeacherByBeingAddedOrReferred) {
    EXPECT_EQ(newTeacher("9444444444"), teacher);
    EXPECT_THAT(at(signIn("9444444444"), {1, 28, 29, 42, 51}),
                ElementsAre("1", "Teacher", teacher, "Bright Minds Tuition", "yes"));
    EXPECT_THAT(at(familySignIn(), {2, 28, 29, 42}),
                ElementsAre(student, "TuitionStudent", teacher, "Bright Minds Tuition"));
    // The same link makes a tuition student when the id is a teacher's, and an ordinary student
    // when it is another student's.
    EXPECT_EQ(signIn("9555555555", "home", {{"teacher_id", teacher}, {"referrer", "vxt"}})[28], "TuitionStudent");
    EXPECT_EQ(signIn("9666666666", "home", {{"teacher_id", student}, {"referrer", "vxt"}})[28], "Student");
    // Two students without a number must become two accounts, not be merged for sharing an empty
    // one.
    for (const char* name : {"No Phone", "No Phone Either"})
        native("add_student", {{"teacher_id", teacher}, {"name", name}, {"class_id", 1}});
    EXPECT_TRUE(
        native("add_student",
               {{"teacher_id", teacher}, {"name", "Asha's brother"}, {"class_id", 1}, {"phone", familyPhone}})["ok"]
            .toBool())
        << "the number holds only her own students";
    // Asha, the one who came by the teacher's link, the two without a number and the brother make
    // five.
    EXPECT_EQ(native("students", {{"teacher_id", teacher}})["students"].toArray().size(), 5);
    EXPECT_EQ(native("students", {{"teacher_id", student}})["ok"], false);
}

TEST_F(ServerTeaching, ATeacherAssignsOnlyToOwnStudentsWhatTheirClassLists) {
    EXPECT_FALSE(assign({{"topic_id", 747}, {"belt", "White"}})) << "four classes below";
    EXPECT_FALSE(assign({{"topic_id", evenAndOdd}})) << "nothing to win";
    EXPECT_FALSE(assign({{"topic_id", evenAndOdd}, {"belt", "Pink"}}));
    // The task itself is valid here and in the next line; only the teacher, then the student, is a
    // stranger.
    EXPECT_FALSE(assign({{"topic_id", evenAndOdd}, {"belt", "White"}, {"teacher_id", newTeacher("9777777777")}}));
    EXPECT_FALSE(assign({{"topic_id", evenAndOdd}, {"belt", "White"}, {"stud_id", signUp()}}));
    // None of the refused tasks may have left a record behind.
    EXPECT_FALSE(accepts("gettopictaskdata.php", {{"stud_id", student}, {"topic_id", evenAndOdd}}));

    const QJsonValue listing = native("class_listing", {{"stud_id", student}});
    ASSERT_EQ(listing["topics"].toArray().size(), 4);
    const QString chapter = listing["subjects"][0]["chapters"][0]["chapter_id"].toString();
    // A whole chapter can be assigned with no belt or medal, unlike a single topic, and its status
    // then starts empty.
    EXPECT_TRUE(assign({{"chapter_id", chapter}}));
    EXPECT_EQ(newestTask()["subject"], "Tarvin English");
    EXPECT_EQ(newestTask()["status"], "");
    EXPECT_THAT(at(ask("getchaptertaskdata.php", {{"stud_id", student}, {"chapter_id", chapter}}), {0, 1, 4}),
                ElementsAre("success", "5", chapter));
}

TEST_F(ServerTeaching, ATasksStatusesFollowTheSaves) {
    ASSERT_TRUE(assign({{"topic_id", evenAndOdd}, {"belt", "Yellow"}, {"medal", "Bronze"}}));
    const auto record = [&] { return ask("gettopictaskdata.php", {{"stud_id", student}, {"topic_id", evenAndOdd}}); };
    finishLevel(student, 5);
    saveScore(student, 49);
    // Only Yellow was assigned, yet White is listed before it as a step on the way. After level 5
    // White is complete and Yellow is not, and a score of 49 is one short of Bronze.
    EXPECT_THAT(record(),
                ElementsAre("success", "5", "2_even_and_odd", "1437", "Even and Odd", "2_1_even_and_odd", "642",
                            "c2_2_1.so", "Even and Odd", "White$Yellow", "completed$pending", "Bronze", "pending"));
    finishLevel(student, 6);
    // Level 6 earns Yellow, but the task also asks for Bronze, so it stays pending until the score
    // reaches 50.
    EXPECT_EQ(newestTask()["status"], "pending");
    saveScore(student, 50);
    EXPECT_EQ(newestTask()["status"], "completed");

    ASSERT_TRUE(assign({{"topic_id", evenAndOdd}, {"medal", "Silver"}}));
    // This task has no belt, so the belts read "none". The medals still list Bronze, already
    // earned at 50, before the pending Silver.
    EXPECT_THAT(at(record(), {9, 11, 12}), ElementsAre("none", "Bronze$Silver", "completed$pending"));
}

TEST_F(ServerTeaching, TheLockKeepsStudentsToTheirTasksButNotTheirSiblings) {
    native("locking", {{"teacher_id", teacher}, {"locked", "yes"}});
    // Locked before anything is assigned, the student has no topic open at all.
    EXPECT_THAT(at(familySignIn(), {38, 39}), ElementsAre("none", "yes"));
    EXPECT_EQ(signIn("9444444444")[39], "no");

    assign({{"topic_id", evenAndOdd}, {"belt", "White"}});
    assign({{"topic_id", clockAngles}, {"belt", "White"}});
    // Adding a sibling is done from the family's device. The name is set back first so that the
    // next family sign-in restores the right one.
    device = "family";
    native("add_account", {{"stud_id", student}, {"name", "Ravi"}, {"class_id", 1}});
    device = "home";
    const auto opened = familySignIn()[38].split("-$-");
    // One part for each account on the number. Asha's holds her two assigned topics, the later one
    // in front: 642 is Even and Odd, assigned first.
    EXPECT_EQ(opened[0], "683-642");
    // Ravi has no teacher's lock on him, so his part names every topic.
    EXPECT_EQ(opened[1].split('-').size(), std::ssize(topics()));

    native("locking", {{"teacher_id", teacher}, {"locked", "no"}});
    EXPECT_EQ(familySignIn()[39], "no");
}

} // namespace
} // namespace velmora::server
