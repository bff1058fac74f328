#pragma once

#include "registry/key.h"

/// Keys that the shell fills: who is signed in, what the server said about them, and what native events brought.
namespace velmora::key {

// The account in use
inline constexpr TextKey stud_id{"stud_id"};
inline constexpr TextKey signup{"signup"};
inline constexpr TextKey stud_name{"stud_name"};
inline constexpr TextKey stud_first_name{"stud_first_name"};
inline constexpr TextKey class_id{"class_id"};
inline constexpr TextKey stud_class{"stud_class"};
inline constexpr TextKey curclass{"curclass"};
inline constexpr TextKey user_type{"user_type"};
inline constexpr TextKey cur_user_type{"cur_user_type"};
inline constexpr TextKey teacher_id{"teacher_id"};
inline constexpr TextKey teacher_stud_id{"teacher_stud_id"};
inline constexpr TextKey paytmphone{"paytmphone"};
inline constexpr TextKey ipcountry{"ipcountry"};
inline constexpr TextKey userimg{"userimg"};
inline constexpr FlagKey isexpert{"isexpert"};
inline constexpr FlagKey loggedin{"loggedin"};
inline constexpr NumberKey numofusers{"numofusers"};

// Balances
inline constexpr NumberKey totalcoins{"totalcoins"};
inline constexpr NumberKey totaldiamonds{"totaldiamonds"};
inline constexpr NumberKey beltsperday{"beltsperday"};
inline constexpr TextKey myrefcode{"myrefcode"};

// The student details record
inline constexpr TextKey cert_name{"cert_name"};
inline constexpr TextKey cert_gender{"cert_gender"};
inline constexpr TextKey cert_school{"cert_school"};
inline constexpr TextKey cert_state{"cert_state"};
inline constexpr TextKey cert_city{"cert_city"};
inline constexpr TextKey cert_class{"cert_class"};
inline constexpr TextKey googleupdate{"googleupdate"};
inline constexpr TextKey schoolinfo{"schoolinfo"};
inline constexpr TextKey player_1_img_happy{"player_1_img_happy"};
inline constexpr TextKey appling{"appling"};
inline constexpr TextKey battlelink{"battlelink"};
inline constexpr TextKey certificatelink{"certificatelink"};

// The teacher's lock and the tuition centre
inline constexpr FlagKey teacher_lock{"teacher_lock"};
inline constexpr TextKey opened_topics{"opened_topics"};
inline constexpr TextKey tutionname{"tutionname"};
inline constexpr TextKey tutionlocation{"tutionlocation"};

// Prompts that the server switches on and off
inline constexpr FlagKey advisor{"advisor"};
inline constexpr FlagKey feedback_given{"feedback_given"};
inline constexpr FlagKey subjectfeedback_given{"subjectfeedback_given"};
inline constexpr FlagKey ratethisapp{"ratethisapp"};
inline constexpr FlagKey rateitwithlater{"rateitwithlater"};
inline constexpr FlagKey displayparentinfo{"displayparentinfo"};
inline constexpr FlagKey showchatwindow{"showchatwindow"};
inline constexpr FlagKey showUpgrade{"showUpgrade"};

// Score play: the medal scores, and after how many right answers a harder question comes
inline constexpr NumberKey bm_target{"bm_target"};
inline constexpr NumberKey sm_target{"sm_target"};
inline constexpr NumberKey gm_target{"gm_target"};
inline constexpr NumberKey bm_complexity{"bm_complexity"};
inline constexpr NumberKey sm_complexity{"sm_complexity"};
inline constexpr NumberKey gm_complexity{"gm_complexity"};

// Native panels and what their events carry
inline constexpr FlagKey savestuddata{"savestuddata"};
inline constexpr TextKey showstudent{"showstudent"};
inline constexpr TextKey editschoolinfo{"editschoolinfo"};
inline constexpr TextKey tasktopicid{"tasktopicid"};
inline constexpr TextKey ws_chapter_id{"ws_chapter_id"};
inline constexpr TextKey vtype{"vtype"};
inline constexpr TextKey learnchapterid{"learnchapterid"};
inline constexpr TextKey learnsubjectid{"learnsubjectid"};
inline constexpr TextKey learnsubject{"learnsubject"};
inline constexpr TextKey wcschool_name{"wcschool_name"};
inline constexpr BoolKey pinning{"pinning"};

// The social network
inline constexpr TextKey APP_ID{"APP_ID"};
inline constexpr TextKey callpermissionsfrombase{"callpermissionsfrombase"};
inline constexpr TextKey publish_actions{"publish_actions"};

// Add-on modules
inline constexpr TextKey subinvoke{"subinvoke"};
inline constexpr FlagKey voiceloaded{"voiceloaded"};

} // namespace velmora::key
