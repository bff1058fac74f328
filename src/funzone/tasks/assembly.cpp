/*
 * Adds the task starter to the main root, then places the teacher views, the task overview and the
 * achieved screen under their Screen ids.
 */
#include "funzone/tasks/assembly.h"

#include "contracts/main_screens.h"
#include "funzone/tasks/task_screens.h"
#include "funzone/tasks/task_starter.h"
#include "funzone/tasks/teacher_overlay.h"

namespace velmora {

void assembleTasks(Clip& mainRoot) {
    mainRoot.add<TaskStarter>();
    placeScreen<teacherviews_mc_151>(mainRoot, Screen::teacherviews_mc);
    placeScreen<taskoverviewmc_153>(mainRoot, Screen::taskoverviewmc);
    placeScreen<tasksachievedmc_166>(mainRoot, Screen::taskcompmc);
}

} // namespace velmora
