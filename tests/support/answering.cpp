/*
 * Finds an option by comparing its number with the panel's answer, waits until it rests, and taps
 * it. Asking whether a question can be answered uses the same search without waiting or tapping.
 * After a tap, the chosen option recorded in the registry leads to its siblings, whose pressed
 * state and badges are then read.
 */
#include "support/answering.h"

#include "registry/keys/topics.h"
#include "topics/host/options_panel.h"
#include "ui/panels.h"

namespace velmora {
namespace {

/// Counting fifteen parts twice over is the longest worked answer.
constexpr int longestWorkedAnswerMs = 60'000;

// Gives the first option whose being the answer equals `right`, so false yields the first wrong
// one. Options not directly under an `OptionsPanel` are passed over.
std::optional<QPointF> spotOfOption(Journey& journey, bool right) {
    const auto isOption = [](const Node& node) { return dynamic_cast<const topics::OptionButton*>(&node); };
    for (const drive::Sighting& control : drive::controlsOn(journey.driver().stage(), isOption)) {
        const auto* button = dynamic_cast<topics::OptionButton*>(control.node.get());
        const auto* panel = button ? dynamic_cast<topics::OptionsPanel*>(button->parentNode()) : nullptr;
        if (panel && (button->curoption == panel->curanswer) == right)
            return control.spot;
    }
    return std::nullopt;
}

void answer(Journey& journey, bool right) {
    std::optional<QPointF> spot;
    const auto isStill = [&] {
        // The exchange keeps the previous spot while storing the new one. Two sightings in a row
        // are needed, so the first check can't succeed.
        const auto last = std::exchange(spot, spotOfOption(journey, right));
        return last && spot && (*last - *spot).manhattanLength() < 10;
    };
    journey.waitUntil(isStill, "a question");
    journey.driver().tap(*spot);
    journey.run(0);
}

} // namespace

bool canAnswer(Journey& journey) {
    return spotOfOption(journey, true).has_value();
}

void answerRightly(Journey& journey) {
    answer(journey, true);
}

void answerWrongly(Journey& journey) {
    answer(journey, false);
}

QString answeredOptionsShow() {
    const auto* tapped = dynamic_cast<const topics::OptionButton*>(key::chosen_option.node());
    if (!tapped)
        return "no tapped option";
    if (tapped->face.y() <= 0)
        return "the tapped option is not pressed";
    // A `std::function` because the search calls itself; it looks at descendants at any depth.
    const std::function<bool(const Node&)> holdsBadge = [&](const Node& node) {
        return std::ranges::any_of(node.childNodes(), [&](const Node* child) {
            return dynamic_cast<const ui::Badge*>(child) || holdsBadge(*child);
        });
    };
    for (const Node* option : tapped->parentNode()->childNodes())
        if (dynamic_cast<const topics::OptionButton*>(option) && holdsBadge(*option))
            return "a mark on " + option->objectName();
    return {};
}

void finishWorkedAnswer(Journey& journey) {
    journey.waitFor("gotit_btnmc", longestWorkedAnswerMs);
    journey.tap("gotit_btnmc");
}

} // namespace velmora
