/*
 * Moves the main root through its registry key and tells whether it hosts questions.
 */
#include "contracts/main_root.h"

namespace velmora {

void moveMainRoot(int state) {
    if (Clip* mainRoot = key::main_base.clip())
        mainRoot->playFrom(state);
}

bool mainRootIsHost() {
    return key::main_base && key::base.node() == key::main_base.node();
}

} // namespace velmora
