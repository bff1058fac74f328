#include "funzone/fun_zone/assembly.h"

namespace velmora {

void assembleFunZone(Clip&) {}

} // namespace velmora
