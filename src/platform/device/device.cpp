/*
 * Holds a bare pointer to the device in use; asking before `useDevice` aborts the program.
 */
#include "platform/device/device.h"

namespace velmora {
namespace {
Device* current = nullptr;
}

Device& device() {
    if (!current)
        qFatal("no device is in use");
    return *current;
}

void useDevice(Device& device) {
    current = &device;
}

} // namespace velmora
