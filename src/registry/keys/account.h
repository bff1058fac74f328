#pragma once

#include "registry/key.h"

/// Keys that tell the profile screens what to show.
namespace velmora::key {

// The profile viewer: whose profile, and which part of it
inline constexpr TextKey profilestud_id{"profilestud_id"};
inline constexpr TextKey viewpro{"viewpro"};

// The name form: "edit" when the profile editor opened it
inline constexpr TextKey editnng{"editnng"};

} // namespace velmora::key
