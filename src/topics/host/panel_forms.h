/*
 * Lists, for each question module, how many option buttons it has, how they are spaced, how they
 * enter and how they show their entry. The spacings are functions, so sizes held in keys are read
 * when a panel is built and not when the table is.
 */
#pragma once

#include "topics/host/options_panel.h"
#include "topics/host/question_keys.h"

/// The options panel of each question module.
namespace velmora::topics::panel {

// The face is a template argument because `MakeButton` is a plain function pointer and cannot
// carry a captured value.
template <OptionFace face>
std::unique_ptr<OptionButton> showing(const QString& entry, int position) {
    return std::make_unique<TextOption>(entry, position, face);
}

// The row step is 0, so this suits only forms whose buttons fit in one row.
template <int step>
QPoint every() {
    return {step, 0};
}

/// A button's size and the gap, plus a little more across and down.
template <int across = 0, int down = 0>
QPoint gapApart() {
    // With a width of 150, a gap of 10 and `across` at 60, columns lie 220 apart.
    return {key::oWidth() + key::ooGap() + across, key::oHeight() + key::ooGap() + down};
}

inline QPoint stacked() {
    return {0, key::oHeight() + 40};
}

inline constexpr PanelForm euclid{3, 3, every<200>, PanelForm::Slide, showing<OptionFace::Plain>};
inline constexpr PanelForm dice{2, 2, gapApart<>, PanelForm::Still, showing<OptionFace::Plain>};
inline constexpr PanelForm shadedFractions{3, 3, every<230>, PanelForm::Slide, showing<OptionFace::Fraction>};
inline constexpr PanelForm clock{2, 1, stacked, PanelForm::Fade, showing<OptionFace::Plain>};
inline constexpr PanelForm circle{4, 2, gapApart<0, 10>, PanelForm::Fade, showing<OptionFace::Plain>};
inline constexpr PanelForm anglePairs{2, 2, gapApart<60>, PanelForm::Fade, showing<OptionFace::Plain>};
inline constexpr PanelForm inverses{3, 3, every<200>, PanelForm::Slide, showing<OptionFace::Fraction>};
inline constexpr PanelForm exponents{3, 3, every<220>, PanelForm::Slide, showing<OptionFace::Rich>};

} // namespace velmora::topics::panel
