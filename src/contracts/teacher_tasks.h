#pragma once

#include "registry/key.h"

namespace velmora {

/// Starts the task in `tasktopicid`.
class TeacherTasks {
public:
    virtual ~TeacherTasks() = default;

    virtual void gettaskplayvars(const QString& subject) = 0;    ///< A maths topic.
    virtual void gettaskplayvarsSub(const QString& subject) = 0; ///< A word-puzzle chapter.
};

/// Remembers the student's class, which a task may replace. Call it before the task's keys are written.
void keepClassBeforeTask();

/// Puts the task keys back to their defaults and, if a task was in play, the class back to what it was.
void endTaskMode();

namespace key {
inline constexpr ServiceKey<TeacherTasks> teacher_tasks{"teacher_tasks"};
} // namespace key

} // namespace velmora
