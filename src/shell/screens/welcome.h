#pragma once

#include "platform/display/clip.h"

namespace velmora::shell {

/// Greets the user while the main module gets ready.
class welcomevertmc_85 final : public Clip {
public:
    welcomevertmc_85();
};

/// Shows the name of the user's tuition centre, and calls `finished` once: at its end, or on Proceed.
class teachrsCntrnameQZ_mcv_102 final : public Clip {
public:
    explicit teachrsCntrnameQZ_mcv_102(Action finished);
};

} // namespace velmora::shell
