#pragma once

#include "contracts/debug_log.h"
#include "platform/display/clip.h"

namespace velmora::shell {

/// Shows a debug log, after a tap on a hidden spot in the stage's bottom left corner. It lets taps through.
class bmc_24 final : public Clip {
public:
    explicit bmc_24(const DebugLog& log);
};

} // namespace velmora::shell
