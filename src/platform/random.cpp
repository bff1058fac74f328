/*
 * Seeds the one generator on first call, from the system's random device.
 */
#include "platform/random.h"

namespace velmora {

Random& chance() {
    static Random generator{std::random_device{}()};
    return generator;
}

} // namespace velmora
