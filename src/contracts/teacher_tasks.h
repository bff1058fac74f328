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

namespace key {
inline constexpr ServiceKey<TeacherTasks> teacher_tasks{"teacher_tasks"};
} // namespace key

} // namespace velmora
