#pragma once

#include "topics/host/question.h"

#include <array>

namespace velmora::topics::dice_parity {

/// Three dice as they fell.
struct DiceThrow {
    std::array<int, 3> dots{1, 1, 1};
    /// The looks 1, 2 and 3 in some order.
    std::array<int, 3> looks{1, 2, 3};

    static DiceThrow draw(Random& random);

    int sum() const { return dots[0] + dots[1] + dots[2]; }
    /// "Even" or "Odd".
    QString parity() const;
    Question question() const;

    /// The digits that numbers of the sum's parity end in.
    std::array<int, 5> lastDigits() const;
    QString conclusion() const;
};

} // namespace velmora::topics::dice_parity
