/*
 * Declares constants that hold only a name, while their values stand in the shared map, so a key
 * reads as absent until something is set under it. The string in the braces picks the entry, not
 * the constant's own name. The key's type decides how the stored value is read: as text, whole
 * number, yes/no flag or list.
 */
#pragma once

#include "registry/key.h"

/// Keys of score play's medals, the contests and the achiever walls.
namespace velmora::key {

// The target just reached in score play
inline constexpr TextKey medal{"medal"};

// The weekly contest
inline constexpr TextKey wc_id{"wc_id"};
// A score that holds no number counts as 0 under +=, so += 5 then stores 5.
inline constexpr NumberKey wcscore{"wcscore"};
inline constexpr NumberKey wc_target{"wc_target"};
inline constexpr TextKey wc_target_name{"wc_target_name"};
inline constexpr TextKey wc_prev_name{"wc_prev_name"};
inline constexpr NumberKey wc_qualify_target{"wc_qualify_target"};
inline constexpr NumberKey wc_top_target{"wc_top_target"};
inline constexpr NumberKey wc_rank{"wc_rank"};
inline constexpr TextKey wc_sc_type{"wc_sc_type"};
// Stored apart from wc_name_Arr: appending here leaves that list's length as it was.
inline constexpr ListKey wc_scores_Arr{"wc_scores_Arr"};
inline constexpr ListKey wc_name_Arr{"wc_name_Arr"};
inline constexpr TextKey wc_class_id{"wc_class_id"};
inline constexpr TextKey wc_class{"wc_class"};
inline constexpr TextKey wc_chapter_title{"wc_chapter_title"};
inline constexpr TextKey wc_chapter_folder{"wc_chapter_folder"};
inline constexpr TextKey wc_topic_title{"wc_topic_title"};
inline constexpr TextKey wc_topic_folder{"wc_topic_folder"};
inline constexpr TextKey wc_topic_file{"wc_topic_file"};
inline constexpr TextKey wcfilepath{"wcfilepath"};
inline constexpr TextKey wcfile{"wcfile"};

// The score-play toppers list
inline constexpr NumberKey totalspt{"totalspt"};
inline constexpr ListKey sptNameArr{"sptNameArr"};
inline constexpr ListKey sptScoreArr{"sptScoreArr"};
inline constexpr ListKey sptRankArr{"sptRankArr"};
inline constexpr ListKey sptIdArr{"sptIdArr"};
// True only for the exact text "yes"; a stored "Yes" or "1" reads as false.
inline constexpr FlagKey sptranksupdate{"sptranksupdate"};
inline constexpr NumberKey scoreplayusercounter{"scoreplayusercounter"};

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
inline constexpr ListKey cllb_nameArr{"cllb_nameArr"};
inline constexpr ListKey cllb_topicArr{"cllb_topicArr"};
inline constexpr ListKey cllb_beltArr{"cllb_beltArr"};
// An index past the end reads as empty text, so check for that before using an id.
inline constexpr ListKey cllb_studidArr{"cllb_studidArr"};
inline constexpr ListKey cllb_schoolArr{"cllb_schoolArr"};
inline constexpr ListKey cllb_timeArr{"cllb_timeArr"};
inline constexpr FlagKey beltgained{"beltgained"};

} // namespace velmora::key
