// A module that leaves a mark when its root is made, so that a test can tell whether it ran.
#include "platform/modules/modules.h"

#include <QtGlobal>

namespace {

/// The mark's name and value in one piece, so that a test finds them side by side in the code in every build.
constexpr char mark[] = "VELMORA_PROBE_RAN\0yes";

class ProbeRoot final : public velmora::Clip {
public:
    ProbeRoot() : Clip(QRectF(0, 0, 10, 10)) { qputenv(mark, mark + sizeof "VELMORA_PROBE_RAN"); }
};

} // namespace

VELMORA_MODULE(ProbeRoot())
