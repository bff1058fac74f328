#pragma once

#include "topics/host/question.h"

namespace velmora::topics::shaded_fractions {

enum class PartShape { Tile, Sector, Drawing };

/// A way to show a whole of `tot` equal parts, in `noc` columns where the parts lie in a grid.
struct FigureKind {
    const char* name;
    PartShape shape;
    int tot;
    int noc;
};

inline constexpr FigureKind figureKinds[] = {
    {"d_4_rect", PartShape::Tile, 4, 2},      {"d_6_rect", PartShape::Tile, 6, 3},
    {"d_9_rect", PartShape::Tile, 9, 3},      {"d_4_circle", PartShape::Sector, 4, 2},
    {"d_8_circle", PartShape::Sector, 8, 2},  {"d_12_diag", PartShape::Drawing, 12, 4},
    {"d_10_diag", PartShape::Drawing, 10, 5}, {"d_8_diag", PartShape::Drawing, 8, 4},
    {"d_6_diag", PartShape::Drawing, 6, 3},   {"d_4_diag", PartShape::Drawing, 4, 2},
    {"d_15_diag", PartShape::Drawing, 15, 5},
};

/// A figure whose first `n` parts are coloured.
struct ShadedFraction {
    FigureKind kind = figureKinds[0];
    int n = 1;
    /// Which of the seven pairs of wrong options is offered.
    int optN = 0;

    static ShadedFraction draw(Random& random);

    int d() const { return kind.tot; }
    Question question() const;
    QString conclusion() const;
};

} // namespace velmora::topics::shaded_fractions
