#pragma once

#include "registry/key.h"

/// Keys that pass between a question host and its question modules.
namespace velmora::key {

// The next question: its index, and its difficulty from 1 to 3
inline constexpr NumberKey counter{"counter"};
inline constexpr NumberKey f{"f"};

// The question on screen
inline constexpr FlagKey showAnswerAvail{"showAnswerAvail"};
/// The question's words, and the option last tapped: what the host keeps in view while it answers the tap.
inline constexpr ServiceKey<Node> question_words{"question_words"};
inline constexpr ServiceKey<Node> chosen_option{"chosen_option"};
inline constexpr FlagKey asksolvemode{"asksolvemode"};

// The style set "s0"
inline constexpr TextKey sq0_font{"sq0_font"};
inline constexpr TextKey so0_font{"so0_font"};
inline constexpr TextKey s0_qfilter{"s0_qfilter"};
inline constexpr TextKey s0_oversnd{"s0_oversnd"};
inline constexpr TextKey s0_clicksnd{"s0_clicksnd"};
inline constexpr ListKey s0_filterArr{"s0_filterArr"};
inline constexpr ListKey s0_boxArr{"s0_boxArr"};

// The style set "s1"
inline constexpr TextKey sq1_font{"sq1_font"};
inline constexpr TextKey so1_font{"so1_font"};
inline constexpr TextKey s1_qfilter{"s1_qfilter"};
inline constexpr TextKey s1_oversnd{"s1_oversnd"};
inline constexpr TextKey s1_clicksnd{"s1_clicksnd"};
inline constexpr ListKey s1_filterArr{"s1_filterArr"};
inline constexpr ListKey s1_boxArr{"s1_boxArr"};

} // namespace velmora::key
