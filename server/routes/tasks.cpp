// The records with which the app starts a teacher's task.
#include "model/tasks.h"
#include "content/offers.h"
#include "model/grades.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::dollar;

// The kind must match as well as the number, so a task for topic 12 is not taken for one on
// chapter 12. Without a match the request is refused, so neither handler describes work that was
// not assigned.
Task assignedTask(const Call& call, const Student& student, bool isTopic, qint64 item) {
    for (const Task& task : tasksOf(call.database, student.id))
        if (task.isTopic == isTopic && task.item == item)
            return task;
    throw Refusal{"This task has not been assigned."};
}

// A task stores how many names it covers, counted from the start of the list: 2 gives the first
// two. The count must not exceed the length of the list.
Field firstOf(const QStringList& names, int count) {
    return count == 0 ? "none" : listOf(dollar, names.first(count), std::identity());
}

// The words keep the order of the flags, so true, false gives completed, pending, to be read
// beside the names from firstOf.
Field statuses(const std::vector<bool>& won) {
    return won.empty() ? "none" : listOf(dollar, won, [](bool done) { return done ? "completed" : "pending"; });
}

Reply topicTask(const Call& call) {
    const Student student = call.student();
    const Topic& topic = call.topic();
    const Task task = assignedTask(call, student, true, topic.id);
    const TaskStatus status = statusOf(call.database, student, task);
    // The student's class, not the topic's: the app offers score play in the student's own class only.
    return success(separator::dash,
                   {student.ownClass, topic.chapter.folder, topic.chapter.id, topic.chapter.title, topic.folder,
                    topic.id, topic.loader, topic.title, firstOf(beltNames, task.belts), statuses(status.belts),
                    firstOf(medalNames, task.medals), statuses(status.medals)});
}

Reply chapterTask(const Call& call) {
    const Student student = call.student();
    const Task task = assignedTask(call, student, false, call.form.number("chapter_id"));
    const Subject* subject = findSubjectOf(task.item);
    if (!subject)
        throw Refusal{"That is not on offer."};
    const SubjectChapter& chapter = call.listed(subject->chapters, "chapter_id");
    // The title comes before the id here, while topicTask sends the chapter's id first, so the two
    // replies cannot share one field list.
    return success(separator::dash, {student.ownClass, chapter.folder, chapter.title, chapter.id, chapter.type});
}

} // namespace

Routes taskRoutes() {
    return {
        {"gettopictaskdata.php", topicTask},
        {"getchaptertaskdata.php", chapterTask},
    };
}

} // namespace velmora::server
