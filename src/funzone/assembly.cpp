#include "funzone/assembly.h"

#include "funzone/fun_zone/assembly.h"
#include "funzone/tasks/assembly.h"

namespace velmora {

void assembleFunzone(Clip& mainRoot) {
    assembleTasks(mainRoot);
    assembleFunZone(mainRoot);
}

} // namespace velmora
