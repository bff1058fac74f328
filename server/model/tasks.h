#pragma once

#include "model/students.h"

namespace velmora::server {

/// A teacher's task: a topic with so many belts and medals to win, or a chapter of another subject.
struct Task {
    bool isTopic;
    qint64 item;
    int belts = 0;
    int medals = 0;
};

/// For each of a task's belts and medals, whether the student has won it.
struct TaskStatus {
    std::vector<bool> belts;
    std::vector<bool> medals;

    bool completed() const;
};

/// Replaces the student's earlier task on the same topic or chapter.
void assignTask(Database& database, qint64 student, const Task& task);
/// Newest first.
std::vector<Task> tasksOf(Database& database, qint64 student);
TaskStatus statusOf(Database& database, const Student& student, const Task& task);

} // namespace velmora::server
