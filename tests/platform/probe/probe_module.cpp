// A module that leaves a mark when its root is made, so that a test can tell whether it ran.
#include "platform/modules/modules.h"

#include <QtGlobal>

namespace {

class ProbeRoot final : public velmora::Clip {
public:
    ProbeRoot() : Clip(QRectF(0, 0, 10, 10)) { qputenv("VELMORA_PROBE_RAN", "yes"); }
};

} // namespace

VELMORA_MODULE(ProbeRoot())
