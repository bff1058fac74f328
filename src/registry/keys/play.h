#pragma once

#include "registry/key.h"

/// Keys of the level being played and of the topic's score record.
namespace velmora::key {

// The level
inline constexpr NumberKey clevel{"clevel"};
inline constexpr NumberKey prevlevel{"prevlevel"};
inline constexpr NumberKey beltcounter{"beltcounter"};
inline constexpr NumberKey beltlevel{"beltlevel"};
inline constexpr NumberKey cltotq{"cltotq"};
inline constexpr NumberKey curlevelScore{"curlevelScore"};
inline constexpr NumberKey cQ{"cQ"};
inline constexpr TextKey curbelt{"curbelt"};
inline constexpr TextKey clives{"clives"};
inline constexpr FlagKey slotsrun{"slotsrun"};
/// Where a question module asked the slot machine to stand, and whether to show it; nothing reads them.
inline constexpr TextKey slotspos{"slotspos"};
inline constexpr FlagKey slotsshow{"slotsshow"};
inline constexpr FlagKey reloads{"reloads"};
inline constexpr FlagKey fromtryagain{"fromtryagain"};
inline constexpr NumberKey nlevel{"nlevel"};
/// The flag of the level just cleared, for its message: "l50" after the topic's last level.
inline constexpr TextKey genmsg{"genmsg"};
/// Answers given in the level, right or wrong.
inline constexpr NumberKey qvc{"qvc"};
/// The colour of the belt in play, as `beltcolArr` holds it.
inline constexpr TextKey curbeltcc{"curbeltcc"};

// The timed qualifier
inline constexpr NumberKey topictime{"topictime"};
inline constexpr NumberKey timesec{"timesec"};
inline constexpr NumberKey beltleveltarget{"beltleveltarget"};
inline constexpr NumberKey beltleveltotq{"beltleveltotq"};
inline constexpr NumberKey beltlevelansq{"beltlevelansq"};
inline constexpr NumberKey beltlevelaccuracy{"beltlevelaccuracy"};
inline constexpr FlagKey timerstarted{"timerstarted"};
inline constexpr NumberKey tryagaincount{"tryagaincount"};
/// Whether the last qualifier was passed.
inline constexpr FlagKey targetreached{"targetreached"};

// Counted since the main module was loaded
inline constexpr NumberKey termlevels{"termlevels"};
inline constexpr NumberKey termbeltcounter{"termbeltcounter"};
inline constexpr NumberKey levelclearedcount{"levelclearedcount"};

// The other students on the level in play
inline constexpr ListKey nluimageArr{"nluimageArr"};
inline constexpr ListKey nlunameArr{"nlunameArr"};
inline constexpr ListKey nlucoinsArr{"nlucoinsArr"};
inline constexpr ListKey nlustudidArr{"nlustudidArr"};

// The topic's files
inline constexpr TextKey curfilepath{"curfilepath"};
inline constexpr TextKey curfile{"curfile"};
inline constexpr TextKey topicbgpath{"topicbgpath"};

// The score record
inline constexpr TextKey content_id{"content_id"};
inline constexpr NumberKey national_top_score{"national_top_score"};
inline constexpr NumberKey ngain{"ngain"};
inline constexpr TextKey father_name{"father_name"};
inline constexpr TextKey mother_name{"mother_name"};
inline constexpr NumberKey stud_s100nscore{"stud_s100nscore"};
inline constexpr NumberKey stud_s100sscore{"stud_s100sscore"};
inline constexpr NumberKey stud_s100cscore{"stud_s100cscore"};
inline constexpr NumberKey stud_nrank{"stud_nrank"};
inline constexpr NumberKey stud_srank{"stud_srank"};
inline constexpr NumberKey stud_crank{"stud_crank"};
inline constexpr NumberKey personal_top_score{"personal_top_score"};
inline constexpr NumberKey stud_myscore{"stud_myscore"};
inline constexpr NumberKey stud_cscore{"stud_cscore"};
inline constexpr NumberKey stud_sscore{"stud_sscore"};
inline constexpr NumberKey stud_nscore{"stud_nscore"};
inline constexpr TextKey cert_grade{"cert_grade"};
inline constexpr TextKey cert_olympiad{"cert_olympiad"};
inline constexpr TextKey cert_olympiad_srank{"cert_olympiad_srank"};
inline constexpr TextKey cert_olympiad_nrank{"cert_olympiad_nrank"};
inline constexpr TextKey cert_marks{"cert_marks"};
inline constexpr FlagKey learn_feedback_given{"learn_feedback_given"};
inline constexpr FlagKey show_whats_broadcast{"show_whats_broadcast"};

// Score play
inline constexpr FlagKey scoreplay{"scoreplay"};
/// Why the score-play button is closed, or "p" while it is open.
inline constexpr TextKey snostate{"snostate"};
inline constexpr FlagKey diamondGained{"diamondGained"};
inline constexpr NumberKey scplay_target{"scplay_target"};
inline constexpr NumberKey scplay_complexity{"scplay_complexity"};
inline constexpr NumberKey nexttargetrank{"nexttargetrank"};
inline constexpr TextKey scplay_medal{"scplay_medal"};

// The level as share cards show it
inline constexpr TextKey curbelt_fbshot{"curbelt_fbshot"};
inline constexpr TextKey beltlevel_fbpost{"beltlevel_fbpost"};

} // namespace velmora::key
