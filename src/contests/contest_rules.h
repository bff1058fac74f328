#pragma once

#include "platform/fields.h"

#include <vector>

// The plain rules of the weekly contest and of the achiever walls.
namespace velmora::contests {

inline constexpr int qualifyingScore = 50;

/// The next multiple of 100 strictly above a score.
int nextHundred(int score);

/// The score to beat and whose it is.
struct Rival {
    int score;
    QString name;
    bool operator==(const Rival&) const = default;
};

/// The first listed score above `own`, in the order listed. With nobody ahead, the next hundred and no name.
Rival rivalAbove(int own, const Fields& scores, const Fields& names);

/// "Score 80 To beat Asha!", or "Score 100!" when there is nobody to beat.
QString scoreToBeat(int target, const QString& name);

/// The five orders in which a wall shows its first twenty achievers.
inline constexpr int wallOrders = 5;
/// The achiever shown on each row of a wall of `count` achievers, in order `order` (1 to 5): every index of the
/// order that is below the count, so that each of the first twenty shows once.
std::vector<int> wallRows(int order, int count);
/// How many steps a wall climbs before it returns to its top: none for fewer than five rows.
int stepsBeforeReturn(int rows);

} // namespace velmora::contests
