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

// The fun zone's game
inline constexpr TextKey curfunzoneid{"curfunzoneid"};

// What led to the feedback panel
inline constexpr TextKey feedbacktype{"feedbacktype"};

} // namespace velmora::key
