#pragma once

#include "registry/key.h"

namespace velmora::key {

/// The container of the gift store and the profile viewer.
inline constexpr ServiceKey<Clip> storeclip{"storeclip"};

} // namespace velmora::key
