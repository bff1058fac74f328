#pragma once

#include "contracts/teacher_tasks.h"
#include "funzone/tasks/task_record.h"
#include "platform/display/node.h"
#include "platform/net/request.h"

namespace velmora {

/// Starts the task that a student chose in the native panel: fetches its record, writes the task's keys and shows the
/// overview, or hands a word-puzzle chapter to its module.
class TaskStarter final : public Node, public TeacherTasks {
public:
    TaskStarter();

    void gettaskplayvars(const QString& subject) override;
    void gettaskplayvarsSub(const QString& subject) override;

    void updatetaskvars(const net::Reply& reply);
    void updatetaskvarsSub(const net::Reply& reply);
    /// The keys every maths task starts from; the record then replaces most of them.
    static void inittaskvars();

private:
    /// A task that cannot be played leaves the student as they were, back on the panel.
    void refuse();

    // One loader for each request, reused by every start: a new start drops the reply of the one before.
    Owner topicTaskLoad_;
    Owner chapterTaskLoad_;
    QString subject_;
};

/// Writes a maths task's record into the registry.
void storeTaskRecord(const TaskRecord& task);

} // namespace velmora
