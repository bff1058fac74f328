/*
 * Sets the student's own class aside while a teacher's task is played, and puts it back when task
 * mode ends. The two keys below hold the copy, and a filled `class_id_before_task` is the sign
 * that there is one to restore.
 */
#include "contracts/teacher_tasks.h"

#include "registry/keys/funzone.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

constexpr TextKey class_id_before_task{"class_id_before_task"};
constexpr TextKey curclass_before_task{"curclass_before_task"};

} // namespace

void keepClassBeforeTask() {
    // A task that follows another must not take the first one's class for the student's.
    if (key::tstaskplay() && !class_id_before_task().isEmpty())
        return;
    class_id_before_task = key::class_id();
    curclass_before_task = key::curclass();
}

void endTaskMode() {
    if (!class_id_before_task().isEmpty()) {
        key::class_id = class_id_before_task();
        key::curclass = curclass_before_task();
    }
    // Emptying the copy makes a second call leave the class alone, and lets the next task save the
    // class afresh.
    class_id_before_task = QString();

    key::tstaskplay = false;
    key::taskbelt = "none";
    key::taskmedal = "none";
    key::taskbeltcounter = 0;
    key::taskmedalcounter = 0;
    key::taskbeltachieved = false;
    key::taskmedalachieved = false;
    for (const ListKey& list : {key::taskbeltArr, key::taskbeltstatusArr, key::taskmedalArr, key::taskmedalstatusArr})
        list.clear();
}

} // namespace velmora
