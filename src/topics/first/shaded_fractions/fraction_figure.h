#pragma once

#include "registry/key.h"
#include "topics/first/shaded_fractions/shaded_fraction.h"

namespace velmora::key {
/// The colours of the coloured parts, as texts such as "0xFF9900".
inline constexpr ListKey scolorArray{"scolorArray"};
} // namespace velmora::key

namespace velmora::topics::shaded_fractions {

/// A card, centred on the origin, with a whole of equal parts of which the first `n` are coloured.
class FractionFigure final : public Node {
public:
    FractionFigure(const FigureKind& kind, int n);

    /// Counts the coloured parts aloud.
    void blinkn(Action counted) { count(0, n_, std::move(counted)); }
    void blinkall(Action counted) { count(0, static_cast<int>(labels_.size()), std::move(counted)); }

private:
    void count(int index, int limit, Action counted);

    int n_;
    std::vector<Node*> labels_;
};

} // namespace velmora::topics::shaded_fractions
