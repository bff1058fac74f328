#pragma once

#include "platform/random.h"

#include <QStringList>

namespace velmora::quick_sums {

/// One sum of the game: an addition or a subtraction of numbers up to 20 (never below 0), with four answers to choose
/// from.
struct Sum {
    int left = 0;
    int right = 0;
    bool adds = true;

    static Sum draw(Random& random);

    /// As the server reads it back, such as "7 + 5".
    QString question() const;
    int answer() const { return adds ? left + right : left - right; }
    /// The answer and three near misses, none below 0, in an order of chance.
    QStringList options(Random& random) const;
};

} // namespace velmora::quick_sums
