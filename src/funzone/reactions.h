#pragma once

#include "ui/kit.h"

namespace velmora {

/// Five reactions to a topic or a trick, and the chart of how everybody reacted.
///
/// The two list panels fetch the counts on state 3, show the chart on "show" (resting on 5) and the reactions on "re"
/// (resting on 7); after a reaction they show the new counts. The trick prompt rests with the reactions on 3 and hands
/// back to the trick player on 30. The level-end prompt rests with the reactions on 3, fetches on 5 and shows the
/// chart on "show" (resting on 7). Refused counts rest on "nocounts", which offers the reactions and a close.
class ReactionPanel final : public Clip {
public:
    enum Kind { TopicPanel, TrickPanel, TrickPrompt, LevelEndPrompt };

    explicit ReactionPanel(Kind kind);

private:
    struct Variant;
    const Variant& variant() const;

    void buildReactions(Layer& layer);
    void buildChart(Layer& layer);
    void react(int reaction);
    void buildCounting(Layer& layer, bool refused);
    void fetchCounts();

    Kind kind_;
    Ref<Layer> fetching_;
    Ref<Layer> reacting_;
};

} // namespace velmora
