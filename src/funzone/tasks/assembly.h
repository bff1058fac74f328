#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Places the task screens, the teacher and student overlay and the component that starts a task.
void assembleTasks(Clip& mainRoot);

} // namespace velmora
