#pragma once

#include "registry/key.h"

/// Keys of the gift store and of diamonds.
namespace velmora::key {

// The categories, one entry each, and the one on show
inline constexpr NumberKey storecattot{"storecattot"};
inline constexpr ListKey storecatidArr{"storecatidArr"};
inline constexpr ListKey storecatArr{"storecatArr"};
inline constexpr ListKey storecatimgArr{"storecatimgArr"};
inline constexpr NumberKey storecatcounter{"storecatcounter"};

// The gifts of the open category, one entry each
inline constexpr NumberKey storeobjtot{"storeobjtot"};
inline constexpr ListKey storeobjnameArr{"storeobjnameArr"};
inline constexpr ListKey storeobjpathArr{"storeobjpathArr"};
inline constexpr ListKey storeobjpriceArr{"storeobjpriceArr"};
inline constexpr ListKey storeobjidArr{"storeobjidArr"};
inline constexpr ListKey storeobjstockArr{"storeobjstockArr"};

// The gift being bought
inline constexpr TextKey buyobjcat{"buyobjcat"};
inline constexpr TextKey buyobjcatid{"buyobjcatid"};
inline constexpr NumberKey buyobjcoins{"buyobjcoins"};
inline constexpr NumberKey buyobjid{"buyobjid"};
inline constexpr TextKey buyobjfor{"buyobjfor"};

// The latest buyers of one gift, as its tile last heard them
inline constexpr ListKey obuyerstudidsArr{"obuyerstudidsArr"};
inline constexpr ListKey obuyerstudnameArr{"obuyerstudnameArr"};
inline constexpr ListKey obuyerstudschoolArr{"obuyerstudschoolArr"};
inline constexpr ListKey obuyerstudstateArr{"obuyerstudstateArr"};

// The latest purchases in the whole store
inline constexpr ListKey gbuyernameArr{"gbuyernameArr"};
inline constexpr ListKey gbuyerdateArr{"gbuyerdateArr"};
inline constexpr ListKey gbuyerstudidsArr{"gbuyerstudidsArr"};
inline constexpr ListKey gbuyerforArr{"gbuyerforArr"};
inline constexpr ListKey gbuyerimageArr{"gbuyerimageArr"};

// Diamonds
inline constexpr NumberKey curdiamonds{"curdiamonds"};
inline constexpr NumberKey diamondcounter{"diamondcounter"};

// The students who earned diamonds lately
inline constexpr FlagKey rdloaded{"rdloaded"};
inline constexpr NumberKey rd_total{"rd_total"};
inline constexpr ListKey rd_nameArr{"rd_nameArr"};
inline constexpr ListKey rd_diamArr{"rd_diamArr"};
inline constexpr ListKey rd_distArr{"rd_distArr"};
inline constexpr ListKey rd_schoArr{"rd_schoArr"};

} // namespace velmora::key
