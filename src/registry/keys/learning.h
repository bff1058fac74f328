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

// The live-topic lesson being shown
inline constexpr TextKey lltv_CatId{"lltv_CatId"};

} // namespace velmora::key
