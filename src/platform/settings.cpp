/*
 * Builds the one settings object, with its defaults, on first use.
 */
#include "platform/settings.h"

namespace velmora {

Settings& settings() {
    static Settings current;
    return current;
}

} // namespace velmora
