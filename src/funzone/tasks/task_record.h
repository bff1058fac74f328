#pragma once

#include "platform/fields.h"

namespace velmora {

/// The task's targets of one kind, belts or medals, as the task record gives them.
struct TaskTargets {
    QStringList names;    ///< From the first up to the target.
    QStringList statuses; ///< "completed" or "pending", one for each name.
    QString target = "none";
    int targetIndex = 0; ///< Of `target` among all belts or medals.
    bool achieved = false;
};

/// A maths task as the server sends it.
struct TaskRecord {
    QString classId, chapterFolder, chapterId, chapterTitle, topicFolder, topicId, topicFile, topicTitle;
    TaskTargets belts, medals;
};

/// Reads a "success" record; empty for a refusal, or a record that lacks a needed field or names an unsafe folder.
std::optional<TaskRecord> readTaskRecord(const Fields& reply, const QStringList& beltNames,
                                         const QStringList& medalNames);

/// A word-puzzle chapter task.
struct SubjectTaskRecord {
    QString classId, chapterFolder, chapterTitle, chapterId, chapterType;
};

std::optional<SubjectTaskRecord> readSubjectTaskRecord(const Fields& reply);

/// How a task screen marks one belt or medal.
enum class TaskMark { Completed, Pending, NotInTask, Unchanged };

/// The mark of entry `index` of the names, by position and not by name.
TaskMark markOf(const QStringList& names, const QStringList& statuses, int index);

} // namespace velmora
