#pragma once

#include "registry/key.h"

/// Keys of tricks, lessons and the add-on modules.
namespace velmora::key {

// The word puzzles: "p" portrait or "l" landscape, and the chapter of a task
inline constexpr TextKey subview{"subview"};
inline constexpr TextKey eng_curchapter{"eng_curchapter"};
inline constexpr TextKey eng_selectedChapter{"eng_selectedChapter"};
inline constexpr TextKey eng_chaptertitle{"eng_chaptertitle"};
inline constexpr TextKey eng_curchapterid{"eng_curchapterid"};
inline constexpr TextKey eng_curchaptertype{"eng_curchaptertype"};

// The worksheet maker, and the voice module's own position
inline constexpr FlagKey wsloaded{"wsloaded"};
inline constexpr TextKey qnapos{"qnapos"};

// Who opened the methodology pages
inline constexpr TextKey showSciCalledfrom{"showSciCalledfrom"};

// Tricks and their reactions
inline constexpr TextKey selectedTrickId{"selectedTrickId"};
inline constexpr TextKey ratingtrickid{"ratingtrickid"};
inline constexpr NumberKey selectedTrickCounter{"selectedTrickCounter"};
inline constexpr NumberKey curtrickcounter{"curtrickcounter"};
inline constexpr FlagKey curtrickreactiongiven{"curtrickreactiongiven"};
inline constexpr ListKey reactedornotTArr{"reactedornotTArr"};

// The word-puzzle module's address, as the cache chose it
inline constexpr TextKey eng_topicfile{"eng_topicfile"};

// The tricks list and the trick chosen from it
inline constexpr NumberKey totaltricks{"totaltricks"};
inline constexpr ListKey trickTitleArray{"trickTitleArray"};
inline constexpr ListKey trickNameArray{"trickNameArray"};
inline constexpr ListKey trickIdArray{"trickIdArray"};
inline constexpr ListKey trickLockArray{"trickLockArray"};
inline constexpr ListKey totTreactionsArr{"totTreactionsArr"};
inline constexpr ListKey trickopencountArr{"trickopencountArr"};
inline constexpr TextKey selectedTrick{"selectedTrick"};

// What a lesson speaks, and how
inline constexpr TextKey namevar{"namevar"};
inline constexpr TextKey selectedlanguage{"selectedlanguage"};
inline constexpr TextKey ttslanguage{"ttslanguage"};
inline constexpr NumberKey aspeed{"aspeed"};
inline constexpr NumberKey avoice{"avoice"};
inline constexpr TextKey selectedtopicfile{"selectedtopicfile"};

// The live-topic lessons, and the one being shown
inline constexpr NumberKey total_lltv_Cats{"total_lltv_Cats"};
inline constexpr ListKey lltv_CatArr{"lltv_CatArr"};
inline constexpr ListKey lltv_CatIdArr{"lltv_CatIdArr"};
inline constexpr ListKey lltv_CatViewCountArr{"lltv_CatViewCountArr"};
inline constexpr ListKey lltv_CatThumbArr{"lltv_CatThumbArr"};
inline constexpr ListKey lltv_CatFileArr{"lltv_CatFileArr"};
inline constexpr TextKey selected_lltv_Cat{"selected_lltv_Cat"};
inline constexpr TextKey lltv_CatId{"lltv_CatId"};
inline constexpr TextKey lltv_CatFile{"lltv_CatFile"};
inline constexpr NumberKey selected_lltv_CatCounter{"selected_lltv_CatCounter"};

} // namespace velmora::key
