#pragma once

#include "registry/key.h"

/// Keys of pictures, certificates and congratulations.
namespace velmora::key {

// The profile editor: "cert" when a certificate opened it
inline constexpr TextKey editpro{"editpro"};

// The selfie: its file, its placement and its kind
inline constexpr TextKey snapImg{"snapImg"};
inline constexpr TextKey snapImgVars{"snapImgVars"};
inline constexpr TextKey snapimgtype{"snapimgtype"};

// The photo being edited: "yes" once one was taken or picked, and its picture
inline constexpr TextKey h_greetingImgEdited{"h_greetingImgEdited"};
inline constexpr ImageKey gbd{"gbd"};

// The last captured picture
inline constexpr ImageKey sbd{"sbd"};

// The number that certificates are sent to
inline constexpr TextKey whatsapp_num{"whatsapp_num"};

// The certificate viewer: the belt whose certificate is shown
inline constexpr TextKey viewbelt{"viewbelt"};
inline constexpr TextKey cer_id{"cer_id"};
inline constexpr TextKey cer_name{"cer_name"};
inline constexpr TextKey cer_path{"cer_path"};

// The auto-post under way: its kind, its chapter or level, and its topic
inline constexpr TextKey sharefbmsg1{"sharefbmsg1"};
inline constexpr TextKey sharefbmsg2{"sharefbmsg2"};
inline constexpr TextKey sharefbmsg3{"sharefbmsg3"};

// The greetings list, one entry for each card, and the card chosen
inline constexpr NumberKey totalgr{"totalgr"};
inline constexpr ListKey grListArray{"grListArray"};
inline constexpr ListKey grPathArray{"grPathArray"};
inline constexpr ListKey grIdArray{"grIdArray"};
inline constexpr ListKey grAvailArray{"grAvailArray"};
inline constexpr NumberKey sgrc{"sgrc"};
/// The wish sent with the picture of the card.
inline constexpr TextKey grwappmsg{"grwappmsg"};

// Congratulations
inline constexpr TextKey sname{"sname"};
inline constexpr TextKey rname{"rname"};
inline constexpr TextKey simage{"simage"};
inline constexpr TextKey rimage{"rimage"};
inline constexpr TextKey s_id{"s_id"};
inline constexpr TextKey r_id{"r_id"};
inline constexpr TextKey congratulatemsg{"congratulatemsg"};
inline constexpr TextKey congratsvar{"congratsvar"};
inline constexpr TextKey showlist{"showlist"};
inline constexpr TextKey congratulatedimglist{"congratulatedimglist"};
inline constexpr TextKey congratulatednamelist{"congratulatednamelist"};
// The belt achievers to congratulate: their names, belts and ids
inline constexpr ListKey cong_nameArr{"cong_nameArr"};
inline constexpr ListKey cong_beltArr{"cong_beltArr"};
inline constexpr ListKey cong_studidArr{"cong_studidArr"};
/// How many congratulated the student, as the received screen said.
inline constexpr NumberKey congcount{"congcount"};
// "yes" once the sender's and the receiver's photos are on the card
inline constexpr TextKey simgloaded{"simgloaded"};
inline constexpr TextKey rimgloaded{"rimgloaded"};
inline constexpr TextKey showcongpopup{"showcongpopup"};

} // namespace velmora::key
