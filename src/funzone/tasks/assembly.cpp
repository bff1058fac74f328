#include "funzone/tasks/assembly.h"

namespace velmora {

void assembleTasks(Clip&) {}

} // namespace velmora
