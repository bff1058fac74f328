/*
 * Declares typed registry keys that hold the chapter and topic lists as parallel arrays. An index
 * means the same entry in every array of a group, so lists that come from one reply have to be
 * filled or emptied together. Code that picks a tile reads its folder, title and id at one index.
 */
#pragma once

#include "registry/keys/navigation.h"

/// Keys that no other folder reads.
namespace velmora::key {

// The class's chapters, one entry each
inline constexpr FlagKey chaptersloaded{"chaptersloaded"};
// The count as the server or the list file gave it, kept apart from the arrays; tileCount() bounds
// it before a grid is built.
inline constexpr NumberKey totalchapters{"totalchapters"};
inline constexpr ListKey chapterIdArray{"chapterIdArray"};
inline constexpr ListKey chapterListArray{"chapterListArray"};
inline constexpr ListKey chapterFolderArray{"chapterFolderArray"};
// The two level lists come from a later request that sends chapterIdArray, so they can be empty
// while the titles are already there.
inline constexpr ListKey chapterstudlevelArr{"chapterstudlevelArr"};
inline constexpr ListKey chaptertoplevelArr{"chaptertoplevelArr"};

// The chapter's topics, one entry each
inline constexpr FlagKey chaptertoppersloaded{"chaptertoppersloaded"};
inline constexpr NumberKey totaltopics{"totaltopics"};
inline constexpr ListKey topicListArray{"topicListArray"};
inline constexpr ListKey topicFolderArray{"topicFolderArray"};
inline constexpr ListKey topicFileArray{"topicFileArray"};
inline constexpr ListKey topicFromClassArray{"topicFromClassArray"};
inline constexpr ListKey topicPracticeArray{"topicPracticeArray"};
inline constexpr ListKey topicStreakArray{"topicStreakArray"};
inline constexpr ListKey topicstudlevelArr{"topicstudlevelArr"};
inline constexpr ListKey topictoplevelArr{"topictoplevelArr"};
inline constexpr ListKey totreactionsArr{"totreactionsArr"};
inline constexpr ListKey topicviewcountArr{"topicviewcountArr"};

// The topics that have a lesson
inline constexpr ListKey learn_topicids{"learn_topicids"};

// Kept for add-on modules
inline constexpr NumberKey ccl{"ccl"};
inline constexpr NumberKey ctopicviews{"ctopicviews"};
inline constexpr FlagKey curispractice{"curispractice"};
inline constexpr FlagKey curisstreak{"curisstreak"};
inline constexpr FlagKey bort_invoke_firsttime{"bort_invoke_firsttime"};

} // namespace velmora::key
