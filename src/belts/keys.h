#pragma once

#include "registry/keys/belts.h"

/// Keys that only the belt screens write.
namespace velmora::key {

inline constexpr NumberKey totalpt{"totalpt"};
inline constexpr ListKey ptImgArray{"ptImgArray"};
inline constexpr TextKey playbeltpos{"playbeltpos"};

} // namespace velmora::key
