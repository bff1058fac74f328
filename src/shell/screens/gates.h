#pragma once

#include "platform/display/clip.h"

namespace velmora::shell {

/// Holds start-up while the server is being worked on.
class maintenance_mc_58 final : public Clip {
public:
    maintenance_mc_58();
};

/// Holds start-up until the app has been updated.
class v_upgrade_mc_55 final : public Clip {
public:
    v_upgrade_mc_55();
};

} // namespace velmora::shell
