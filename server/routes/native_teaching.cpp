// The teacher panel's students and tasks, and a student's view of those tasks.
#include "content/offers.h"
#include "model/devices.h"
#include "model/grades.h"
#include "model/phones.h"
#include "model/progress.h"
#include "model/tasks.h"
#include "routes/native.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

Student teacherOf(const Call& call) {
    Student teacher = call.student("teacher_id");
    if (!teacher.isTeacher())
        throw Refusal{"Only a teacher can do this."};
    return teacher;
}

Reply listStudents(const Call& call) {
    const Student teacher = teacherOf(call);
    QJsonArray students;
    for (const Student& student : studentsOfTeacher(call.database, teacher.id))
        students.append(QJsonObject{{"stud_id", idText(student.id)},
                                    {"name", student.shownName},
                                    {"class_id", student.ownClass},
                                    {"code", publicCode("VS", student.id)},
                                    {"coins", student.coins},
                                    {"belts", countBelts(call.database, student.id)}});
    return jsonSuccess({{"centre", teacher.centre}, {"locked", teacher.topicsLocked}, {"students", students}});
}

Reply enrolStudent(const Call& call) {
    const Student teacher = teacherOf(call);
    const QString number = call.form.detail("phone").isEmpty() ? QString() : call.form.phoneNumber("phone");
    const qint64 phone = ensurePhone(call.database, number);
    // A number that holds accounts other than the teacher's own students is the family's, and gets no account from
    // anyone whose key does not open it.
    const bool holdsOthers =
        call.database
            .row("SELECT 1 FROM students WHERE phone = ? AND coalesce(teacher, 0) != ? LIMIT 1", {phone, teacher.id})
            .has_value();
    if (holdsOthers && !opensPhone(call.database, call.key, phone))
        throw Refusal{"This number has accounts already. Leave it out, and the student is added without it."};
    const qint64 id = addStudent(call.database, phone, role::tuitionStudent, introduction(call), teacher.id);
    return jsonSuccess({{"stud_id", idText(id)}});
}

QJsonArray subjectListing() {
    QJsonArray listing;
    for (const Subject& subject : subjects()) {
        QJsonArray listed;
        for (const SubjectChapter& chapter : subject.chapters)
            listed.append(QJsonObject{{"chapter_id", idText(chapter.id)}, {"title", chapter.title}});
        listing.append(
            QJsonObject{{"subject_id", idText(subject.id)}, {"subject", subject.title}, {"chapters", listed}});
    }
    return listing;
}

Reply classListing(const Call& call) {
    const QString classId = call.form.text("stud_id").isEmpty() ? call.classId("class_id") : call.student().ownClass;
    QJsonArray listed;
    for (const Topic& topic : topicsOfClass(classId))
        listed.append(QJsonObject{{"topic_id", idText(topic.id)},
                                  {"title", topic.title},
                                  {"chapter_id", idText(topic.chapter.id)},
                                  {"chapter", topic.chapter.title},
                                  {"picture", topic.chapter.picture}});
    return jsonSuccess({{"class_id", classId}, {"topics", listed}, {"subjects", subjectListing()}});
}

/// How many of the grades lead up to and include the one in this pair.
int gradesUpTo(const Call& call, const QString& name, const QStringList& grades) {
    return call.form.detail(name).isEmpty() ? 0 : call.form.choice(name, grades) + 1;
}

Task requestedTask(const Call& call, const Student& student) {
    if (call.form.detail("topic_id").isEmpty()) {
        if (!findSubjectOf(call.form.number("chapter_id")))
            throw Refusal{"This chapter is not known."};
        return {false, call.form.number("chapter_id")};
    }
    const Task task{true, call.topic().id, gradesUpTo(call, "belt", beltNames), gradesUpTo(call, "medal", medalNames)};
    if (!findById(topicsOfClass(student.ownClass), task.item))
        throw Refusal{"This topic is not in the student's class."};
    if (task.belts == 0 && task.medals == 0)
        throw Refusal{"Please choose a belt or a medal."};
    return task;
}

Reply assign(const Call& call) {
    const Student student = call.student();
    if (student.isTeacher() || student.teacher != teacherOf(call).id)
        throw Refusal{"This is not one of your students."};
    assignTask(call.database, student.id, requestedTask(call, student));
    return jsonSuccess();
}

QJsonObject describe(const Task& task, const QString& subject, const QString& title, const QString& status) {
    return {{"subject", subject},
            {"task_id", idText(task.item)},
            {"title", title},
            {"belt", beltNames.value(task.belts - 1)},
            {"medal", medalNames.value(task.medals - 1)},
            {"status", status}};
}

Reply listTasks(const Call& call) {
    const Student student = call.student();
    QJsonArray listed;
    for (const Task& task : tasksOf(call.database, student.id)) {
        if (task.isTopic)
            listed.append(describe(task, "maths", topicTitle(task.item),
                                   statusOf(call.database, student, task).completed() ? "completed" : "pending"));
        else if (const Subject* subject = findSubjectOf(task.item))
            listed.append(describe(task, subject->title, findById(subject->chapters, task.item)->title, ""));
    }
    return jsonSuccess({{"tasks", listed}});
}

Reply setLocking(const Call& call) {
    call.database.run("UPDATE students SET locks_topics = ? WHERE id = ?",
                      {call.form.choice("locked", {"no", "yes"}), teacherOf(call).id});
    return jsonSuccess();
}

} // namespace

Routes nativeTeachingRoutes() {
    return {
        {"native/students", listStudents}, {"native/add_student", enrolStudent}, {"native/class_listing", classListing},
        {"native/assign_task", assign},    {"native/tasks", listTasks},          {"native/locking", setLocking},
    };
}

} // namespace velmora::server
