#pragma once

#include "belts/belt_bar_rules.h"
#include "contracts/belts.h"
#include "contracts/debug_log.h"
#include "platform/display/clip.h"

namespace velmora {

/// A topic's belts as a row of coloured segments, above the level map of one of them.
class topic_belts_mc_643 : public Clip {
public:
    topic_belts_mc_643();

    // To be set before opening.
    int clevel = 0;
    /// How many levels of each belt's map are cleared; all of them where nothing is given.
    std::array<std::optional<int>, beltCount> cleared;

private:
    void addSegments(Layer& layer);
    void addMap(Layer& layer, int belt);
    void bOver(Layer& layer, int belt, double x);

    belt_bar::Progress progress_{};
    /// Where the current belt's title stands, when a belt is current.
    std::optional<QRectF> title_;
    Ref<Node> belt_msg;
    DebugLog tlog;
};

} // namespace velmora
