#pragma once

#include "registry/key.h"

/// Keys of the gift store and of diamonds.
namespace velmora::key {

// The gifts of the open category, one entry each
inline constexpr NumberKey storeobjtot{"storeobjtot"};
inline constexpr ListKey storeobjnameArr{"storeobjnameArr"};
inline constexpr ListKey storeobjpathArr{"storeobjpathArr"};
inline constexpr ListKey storeobjpriceArr{"storeobjpriceArr"};
inline constexpr ListKey storeobjidArr{"storeobjidArr"};
inline constexpr ListKey storeobjstockArr{"storeobjstockArr"};

// Diamonds
inline constexpr NumberKey curdiamonds{"curdiamonds"};
inline constexpr NumberKey diamondcounter{"diamondcounter"};
inline constexpr FlagKey rdloaded{"rdloaded"};

} // namespace velmora::key
