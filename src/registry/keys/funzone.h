#pragma once

#include "registry/key.h"

/// Keys of teacher tasks, the fun zone and feedback.
namespace velmora::key {

// A task is being played
inline constexpr FlagKey tstaskplay{"tstaskplay"};

// The task's belts
inline constexpr TextKey taskbelt{"taskbelt"};
inline constexpr NumberKey taskbeltcounter{"taskbeltcounter"};
inline constexpr FlagKey taskbeltachieved{"taskbeltachieved"};
inline constexpr ListKey taskbeltArr{"taskbeltArr"};
inline constexpr ListKey taskbeltstatusArr{"taskbeltstatusArr"};

// The task's medals
inline constexpr TextKey taskmedal{"taskmedal"};
inline constexpr NumberKey taskmedalcounter{"taskmedalcounter"};
inline constexpr FlagKey taskmedalachieved{"taskmedalachieved"};
inline constexpr ListKey taskmedalArr{"taskmedalArr"};
inline constexpr ListKey taskmedalstatusArr{"taskmedalstatusArr"};

// The fun zone's games, one entry each, and the one chosen
inline constexpr NumberKey totalFunzoneCats{"totalFunzoneCats"};
inline constexpr ListKey funzoneCatArr{"funzoneCatArr"};
inline constexpr ListKey funzoneCatIdArr{"funzoneCatIdArr"};
inline constexpr ListKey fgidclicks{"fgidclicks"};
inline constexpr ListKey funzoneCatFileArr{"funzoneCatFileArr"};
inline constexpr ListKey fgidtarget{"fgidtarget"};
inline constexpr TextKey selectedFunzoneCat{"selectedFunzoneCat"};
inline constexpr TextKey fzgame_id{"fzgame_id"};
inline constexpr TextKey fzgame_file{"fzgame_file"};
inline constexpr TextKey fztodaytarget{"fztodaytarget"};
inline constexpr NumberKey selectedFunzoneCatCounter{"selectedFunzoneCatCounter"};
inline constexpr TextKey curfunzoneid{"curfunzoneid"};

// What the running game keeps: its questions, the answers given and the seconds each took
inline constexpr ListKey fzQArr{"fzQArr"};
inline constexpr ListKey fzUserAArr{"fzUserAArr"};
inline constexpr ListKey fzQTimeArr{"fzQTimeArr"};
inline constexpr NumberKey fzQcounter{"fzQcounter"};

// What led to the feedback panel
inline constexpr TextKey feedbacktype{"feedbacktype"};

} // namespace velmora::key
