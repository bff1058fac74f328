#include "ane/native_side.h"

#include "ane/AirQZShare/qz_share.h"
#include "ane/AirQZTools/qz_tools.h"

namespace velmora {
namespace {
NativeSide* current = nullptr;
}

NativeSide& nativeSide() {
    if (!current)
        qFatal("no native side is in use");
    return *current;
}

void useNativeSide(NativeSide& side) {
    current = &side;
    QZShare::forgetInstance();
    QZTools::forgetInstance();
}

} // namespace velmora
