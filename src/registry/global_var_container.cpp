/*
 * Defines the one map of named values that `GlobalVarContainer` shares.
 */
#include "registry/global_var_container.h"

namespace velmora {

std::unordered_map<std::string, Value> GlobalVarContainer::vars;

} // namespace velmora
