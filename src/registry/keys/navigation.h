#pragma once

#include "registry/key.h"

/// Keys that the main root keeps: addresses, the back key's position, and the chosen chapter and topic.
namespace velmora::key {

// Server folders, each ending in a slash
inline constexpr TextKey basepath{"basepath"};
inline constexpr TextKey adbasepath{"adbasepath"};

// The screen that the back key acts on, and the one before it
inline constexpr TextKey backkeypos{"backkeypos"};
inline constexpr TextKey prevbackkeypos{"prevbackkeypos"};

// Where a screen was opened from
inline constexpr FlagKey callfromane{"callfromane"};
inline constexpr FlagKey callforphone{"callforphone"};
inline constexpr TextKey tricksfrom{"tricksfrom"};

// The chosen subject and chapter
inline constexpr TextKey selectedSub{"selectedSub"};
inline constexpr TextKey curchapter{"curchapter"};
inline constexpr TextKey curchapterid{"curchapterid"};
inline constexpr TextKey selectedChapter{"selectedChapter"};
inline constexpr TextKey chaptertitle{"chaptertitle"};

// The chapter's topics, one entry each
inline constexpr ListKey topicIdArray{"topicIdArray"};
inline constexpr ListKey daytopiclockArr{"daytopiclockArr"};
inline constexpr ListKey lockopendateArr{"lockopendateArr"};
inline constexpr ListKey lockopendateShortArr{"lockopendateShortArr"};
inline constexpr ListKey reactedornotArr{"reactedornotArr"};

// The chosen topic
inline constexpr TextKey curtopicid{"curtopicid"};
inline constexpr TextKey curtopic{"curtopic"};
inline constexpr TextKey curtopicfile{"curtopicfile"};
inline constexpr TextKey ctopicfromclass{"ctopicfromclass"};
inline constexpr TextKey topictitle{"topictitle"};
inline constexpr TextKey ctopictitle{"ctopictitle"};
inline constexpr TextKey topictitlefb{"topictitlefb"};
inline constexpr TextKey stt{"stt"};
inline constexpr NumberKey selectedTopicCounter{"selectedTopicCounter"};
inline constexpr NumberKey selectedTopicStudLevel{"selectedTopicStudLevel"};
inline constexpr FlagKey curtopicreactiongiven{"curtopicreactiongiven"};
inline constexpr ListKey curtopicreactionsArr{"curtopicreactionsArr"};
inline constexpr FlagKey learntopic_avail{"learntopic_avail"};

// The topic whose certificates or reactions are shown
inline constexpr TextKey crrtopicid{"crrtopicid"};
inline constexpr TextKey ratingtopicid{"ratingtopicid"};
inline constexpr NumberKey studClearedbelts{"studClearedbelts"};

// The sponsor ad
inline constexpr FlagKey addisplay{"addisplay"};
inline constexpr TextKey adid{"adid"};
inline constexpr TextKey prevadid{"prevadid"};
inline constexpr TextKey adname{"adname"};
inline constexpr TextKey curAd{"curAd"};
inline constexpr TextKey addimage{"addimage"};
inline constexpr TextKey callfromend{"callfromend"};
inline constexpr NumberKey addisplaycount{"addisplaycount"};

} // namespace velmora::key
