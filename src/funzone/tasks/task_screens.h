#pragma once

#include "funzone/tasks/task_record.h"
#include "platform/display/clip.h"
#include "platform/display/text.h"

namespace velmora {

/// What sets the task overview and the task-achieved screen apart.
struct TaskScreenLook {
    const char* heading;
    const char* picture;
    const char* proceedWords;
    bool celebrates;
    Action proceed;
};

/// A task's topic with a mark for each of the nine belts and three medals: won, still to win, or not part of it.
class TaskScreen : public Clip {
public:
    explicit TaskScreen(TaskScreenLook look);

private:
    void build(Layer& layer);
    TaskMark shownMark(TaskMark mark) const;

    TaskScreenLook look_;
};

/// Shows a task before it is played. It waits for the task record on state 2 and says so on state 4 if it was refused.
class taskoverviewmc_153 final : public TaskScreen {
public:
    taskoverviewmc_153();
};

/// Shows the finished task, and hands the student back to the panel.
class tasksachievedmc_166 final : public TaskScreen {
public:
    tasksachievedmc_166();
};

/// One belt or medal of a task screen.
class TaskMarkView final : public Node {
public:
    /// Its picture and name go beneath the status.
    TaskMarkView(const QString& name, QRectF box);
    void show(TaskMark mark);

private:
    Text& status_;
};

} // namespace velmora
