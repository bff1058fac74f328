/*
 * Declares the typed names under which the start-up, sign-in and social code share values. A key
 * is read by calling it and written by assigning to it, so SignIn and SocialBridge pass state on
 * through these names instead of through parameters. The type of a constant fixes the kind of
 * value, and its string repeats its own name. A referral or invite is noted here first, and the
 * sign-in request picks it up later.
 */
#pragma once

#include "registry/keys/shell.h"

/// Keys that only the shell uses.
namespace velmora::key {

// Start-up
inline constexpr TextKey versionvar{"versionvar"};
inline constexpr TextKey udevice_id{"udevice_id"};
inline constexpr TextKey hindi_supports{"hindi_supports"};
inline constexpr TextKey otp{"otp"};
inline constexpr TextKey token_id{"token_id"};
inline constexpr NumberKey internettype{"internettype"};
inline constexpr FlagKey maintenance{"maintenance"};
// Field 1 of the comma-separated checkversion.php reply, stored by SignIn::updateCv before it
// moves the shell on.
inline constexpr FlagKey version_update{"version_update"};
inline constexpr FlagKey tarvinvarsloaded{"tarvinvarsloaded"};
inline constexpr FlagKey tokenidloaded{"tokenidloaded"};
inline constexpr FlagKey fromsu{"fromsu"};
inline constexpr FlagKey reloadapp{"reloadapp"};
// Tells apart two uses of one phone form: true when checkfblogin.php answers anything but "yes"
// for the social account, false when askPhoneForNewSignUp opens the form.
inline constexpr FlagKey updatephonetofb{"updatephonetofb"};

// The rest of the user record
inline constexpr TextKey ip_address{"ip_address"};
inline constexpr TextKey fromvelmora{"fromvelmora"};
inline constexpr TextKey newsignup{"newsignup"};
inline constexpr TextKey fbpermition{"fbpermition"};
inline constexpr TextKey scoreplayopenbelt{"scoreplayopenbelt"};
inline constexpr TextKey ishyd{"ishyd"};
inline constexpr TextKey papercheck{"papercheck"};
inline constexpr TextKey teacherid_alphanumeric{"teacherid_alphanumeric"};
inline constexpr TextKey studid_alphanumeric{"studid_alphanumeric"};
// The text "none" stands for no value; SignIn::useAccount turns it into an empty string before
// sharing it.
inline constexpr TextKey parenttype{"parenttype"};
inline constexpr FlagKey sendotp{"sendotp"};
inline constexpr BoolKey nsignup{"nsignup"};

// One entry for each account on the phone
inline constexpr ListKey stud_idArr{"stud_idArr"};
// SignIn::userselected names an account by one index, so a given index has to mean the same
// account in each of these lists.
inline constexpr ListKey signupArr{"signupArr"};
inline constexpr ListKey stud_nameArr{"stud_nameArr"};
inline constexpr ListKey class_idArr{"class_idArr"};
inline constexpr ListKey totalcoinsArr{"totalcoinsArr"};
inline constexpr ListKey feedback_givenArr{"feedback_givenArr"};
inline constexpr ListKey beltsperdayArr{"beltsperdayArr"};
inline constexpr ListKey ratethisappArr{"ratethisappArr"};
inline constexpr ListKey googleupdateArr{"googleupdateArr"};
inline constexpr ListKey user_typeArr{"user_typeArr"};
inline constexpr ListKey teacher_idArr{"teacher_idArr"};
inline constexpr ListKey ishydArr{"ishydArr"};
inline constexpr ListKey subjectfeedback_givenArr{"subjectfeedback_givenArr"};
inline constexpr ListKey teacherid_alphanumericArr{"teacherid_alphanumericArr"};
inline constexpr ListKey studid_alphanumericArr{"studid_alphanumericArr"};
inline constexpr ListKey cert_nameArr{"cert_nameArr"};
inline constexpr ListKey cert_genderArr{"cert_genderArr"};
inline constexpr ListKey opened_topicsArr{"opened_topicsArr"};
inline constexpr ListKey tutionnameArr{"tutionnameArr"};
inline constexpr ListKey tutionlocationArr{"tutionlocationArr"};
inline constexpr ListKey stud_classArr{"stud_classArr"};
inline constexpr ListKey schoolinfoArr{"schoolinfoArr"};
inline constexpr ListKey parenttypeArr{"parenttypeArr"};
inline constexpr ListKey stud_first_nameArr{"stud_first_nameArr"};

// Referrers and links
inline constexpr TextKey fb_ad_refcode{"fb_ad_refcode"};
inline constexpr TextKey fb_referstr{"fb_referstr"};
inline constexpr TextKey gpexpertrefid{"gpexpertrefid"};
// Any text but "none" counts as a teacher's referral and adds the "referrer" pair to the sign-in
// body.
inline constexpr TextKey gprefmobilenum{"gprefmobilenum"};
inline constexpr TextKey gprefteacherid{"gprefteacherid"};
// Any text but "none" counts as a student's referral, which wins in the sign-in query: teacher_id
// and "referrer" are left out there, though the body still carries teacher_id.
inline constexpr TextKey gprefstudentid{"gprefstudentid"};

// Native panels
inline constexpr TextKey showteacher{"showteacher"};
inline constexpr TextKey callfrom{"callfrom"};

// The social network
inline constexpr FlagKey socialnetCreated{"socialnetCreated"};
inline constexpr FlagKey fromfb{"fromfb"};
// When true and no number is stored, checkUserInfoOffline stops before it reads the install
// referrer, so the phone form does not open over the teacher's sign-up.
inline constexpr FlagKey fromfbisteacher{"fromfbisteacher"};
inline constexpr FlagKey fromfbisstudent{"fromfbisstudent"};
inline constexpr FlagKey fromfbisexpert{"fromfbisexpert"};
inline constexpr FlagKey fblogincomp{"fblogincomp"};
// Set once the profile is stored, whereas fblogincomp is set at login, before the profile is asked
// for. Between the two, fb_userid may still be empty.
inline constexpr FlagKey fbgetmecomp{"fbgetmecomp"};
inline constexpr TextKey vxfb_userid{"vxfb_userid"};
inline constexpr TextKey fb_userid{"fb_userid"};
inline constexpr TextKey fbtokencomp{"fbtokencomp"};
inline constexpr TextKey fbphotopermissionsgiven{"fbphotopermissionsgiven"};
inline constexpr TextKey email{"email"};
inline constexpr TextKey first_name{"first_name"};
inline constexpr TextKey last_name{"last_name"};
inline constexpr TextKey gender{"gender"};
inline constexpr TextKey access_token{"access_token"};
inline constexpr TextKey curstatusofloading{"curstatusofloading"};

// Sharing
inline constexpr TextKey sharePicPath{"sharePicPath"};
inline constexpr TextKey sharePicMsg{"sharePicMsg"};
inline constexpr TextKey shareLink{"shareLink"};
inline constexpr ImageKey sharePicBD{"sharePicBD"};
inline constexpr ImageKey wappimgBitmapData{"wappimgBitmapData"};
inline constexpr FlagKey capturestarted{"capturestarted"};

} // namespace velmora::key
