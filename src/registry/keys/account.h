#pragma once

#include "registry/key.h"

/// Keys that tell the profile screens what to show.
namespace velmora::key {

// The profile viewer: whose profile, and which part of it
inline constexpr TextKey profilestud_id{"profilestud_id"};
inline constexpr TextKey viewpro{"viewpro"};

// The name form: "edit" when the profile editor opened it
inline constexpr TextKey editnng{"editnng"};

// The profile record of the student shown
inline constexpr TextKey pimage{"pimage"};
inline constexpr TextKey pname{"pname"};
inline constexpr TextKey pcoins{"pcoins"};
inline constexpr TextKey plevel{"plevel"};
inline constexpr TextKey prank{"prank"};
inline constexpr TextKey pviews{"pviews"};
inline constexpr TextKey pschool{"pschool"};
inline constexpr TextKey pcity{"pcity"};
inline constexpr TextKey pstate{"pstate"};
inline constexpr NumberKey tot_purchased_gifts{"tot_purchased_gifts"};
inline constexpr NumberKey tot_achieved_belts{"tot_achieved_belts"};
/// Nine belt counts, White to Black.
inline constexpr ListKey abeltsArr{"abeltsArr"};
/// Fourteen gift counts, one for each recipient.
inline constexpr ListKey objtotArr{"objtotArr"};

// The gifts bought for each recipient: their names, and the addresses of their pictures
inline constexpr ListKey selfObjArr{"selfObjArr"}, selfPatArr{"selfPatArr"};
inline constexpr ListKey fathObjArr{"fathObjArr"}, fathPatArr{"fathPatArr"};
inline constexpr ListKey mothObjArr{"mothObjArr"}, mothPatArr{"mothPatArr"};
inline constexpr ListKey brotObjArr{"brotObjArr"}, brotPatArr{"brotPatArr"};
inline constexpr ListKey sistObjArr{"sistObjArr"}, sistPatArr{"sistPatArr"};
inline constexpr ListKey pgfathObjArr{"pgfathObjArr"}, pgfathPatArr{"pgfathPatArr"};
inline constexpr ListKey pgmothObjArr{"pgmothObjArr"}, pgmothPatArr{"pgmothPatArr"};
inline constexpr ListKey mgfathObjArr{"mgfathObjArr"}, mgfathPatArr{"mgfathPatArr"};
inline constexpr ListKey mgmothObjArr{"mgmothObjArr"}, mgmothPatArr{"mgmothPatArr"};
inline constexpr ListKey unclObjArr{"unclObjArr"}, unclPatArr{"unclPatArr"};
inline constexpr ListKey auntObjArr{"auntObjArr"}, auntPatArr{"auntPatArr"};
inline constexpr ListKey cosnObjArr{"cosnObjArr"}, cosnPatArr{"cosnPatArr"};
inline constexpr ListKey frndObjArr{"frndObjArr"}, frndPatArr{"frndPatArr"};
inline constexpr ListKey techObjArr{"techObjArr"}, techPatArr{"techPatArr"};

// A grid of bought gifts that the viewer empties on opening
inline constexpr ListKey pobjnameArr{"pobjnameArr"};
inline constexpr ListKey pobjpathArr{"pobjpathArr"};

} // namespace velmora::key
