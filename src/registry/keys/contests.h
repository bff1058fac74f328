#pragma once

#include "registry/key.h"

/// Keys of score play's medals, the contests and the achiever walls.
namespace velmora::key {

// The target just reached in score play
inline constexpr TextKey medal{"medal"};

// The weekly contest
inline constexpr TextKey wc_id{"wc_id"};

// The daily contest
inline constexpr FlagKey dc_play{"dc_play"};
inline constexpr TextKey dc_class{"dc_class"};
inline constexpr TextKey dc_chapter{"dc_chapter"};
inline constexpr TextKey dc_topicid{"dc_topicid"};
inline constexpr TextKey dc_topic{"dc_topic"};
inline constexpr TextKey dc_vocher{"dc_vocher"};
inline constexpr NumberKey dc_level{"dc_level"};

// The achiever walls
inline constexpr TextKey beltswallinvoke{"beltswallinvoke"};
inline constexpr FlagKey beltgained{"beltgained"};

} // namespace velmora::key
