#pragma once

#include "registry/value.h"

#include <string>
#include <unordered_map>

namespace velmora {

/// The state that all modules share, and the place where they find each other. Code reaches it through typed keys.
struct GlobalVarContainer {
    static std::unordered_map<std::string, Value> vars;
};

} // namespace velmora
