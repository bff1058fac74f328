#include "play/assembly.h"

#include "play/screens/assembly.h"

namespace velmora {

void assemblePlay(Clip& mainRoot) {
    assembleLevelScreens(mainRoot);
}

} // namespace velmora
