#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Praises a student for six belts in one day.
class belts6overmc_41 : public Clip {
public:
    belts6overmc_41();
};

} // namespace velmora
