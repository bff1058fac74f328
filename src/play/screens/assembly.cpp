#include "play/screens/assembly.h"

namespace velmora {

void assembleLevelScreens(Clip&) {}

} // namespace velmora
