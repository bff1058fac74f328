#pragma once

#include "platform/random.h"

#include <QStringList>

namespace velmora::topics {

/// Joins the options of a question, and the lines of a step text.
inline constexpr const char* listSeparator = "-$-";

/// What a generator hands to its module. The answer is, letter for letter, one of the options.
struct Question {
    QString text;
    QStringList options;
    QString answer;
};

/// Whole numbers, both ends included.
struct Range {
    int low;
    int high;

    int draw(Random& random) const { return random.between(low, high); }
};

/// The row of a table with one row for each of the difficulties 1, 2 and 3. Any other difficulty counts as 1.
template <class Row>
const Row& byDifficulty(const Row (&rows)[3], int difficulty) {
    return rows[difficulty == 2 || difficulty == 3 ? difficulty - 1 : 0];
}

inline QString fractionText(int numerator, int denominator) {
    return QString("%1/%2").arg(numerator).arg(denominator);
}

inline QString degreesText(int degrees) {
    return QString::number(degrees) + "°";
}

} // namespace velmora::topics
