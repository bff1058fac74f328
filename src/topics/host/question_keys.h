#pragma once

#include "registry/key.h"

/// Keys that stay among the topic loaders, the question modules and their widgets.
namespace velmora::key {

// The questions asked so far, by `counter`
inline constexpr ListKey questionArray{"questionArray"};
inline constexpr ListKey optionArray{"optionArray"};
inline constexpr ListKey answerArray{"answerArray"};

// The question box
inline constexpr NumberKey qWidth{"qWidth"};
inline constexpr NumberKey qHeight{"qHeight"};
inline constexpr NumberKey questionXpos{"questionXpos"};
inline constexpr NumberKey questionYpos{"questionYpos"};
inline constexpr NumberKey qTextSize{"qTextSize"};
inline constexpr NumberKey qTextColor{"qTextColor"};

// The options panel
inline constexpr NumberKey optionsXpos{"optionsXpos"};
inline constexpr NumberKey optionsYpos{"optionsYpos"};
inline constexpr NumberKey oWidth{"oWidth"};
inline constexpr NumberKey oHeight{"oHeight"};
inline constexpr NumberKey ooGap{"ooGap"};
inline constexpr NumberKey oTextSize{"oTextSize"};
inline constexpr NumberKey oTextColor{"oTextColor"};

// Step texts
inline constexpr NumberKey sTextSize{"sTextSize"};
inline constexpr NumberKey sTextWidth{"sTextWidth"};
inline constexpr NumberKey sTextColor{"sTextColor"};

/// The sponsor's picture, once for each position of an option button.
inline constexpr ImageKey adImgBitmap[] = {ImageKey{"adImgBitmap1"}, ImageKey{"adImgBitmap2"}, ImageKey{"adImgBitmap3"},
                                           ImageKey{"adImgBitmap4"}, ImageKey{"adImgBitmap5"}};

// Written by a loader of two modules
inline constexpr NumberKey compleredQuestions{"compleredQuestions"};
inline constexpr FlagKey finishtest{"finishtest"};

} // namespace velmora::key
