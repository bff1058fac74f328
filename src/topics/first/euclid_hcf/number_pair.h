#pragma once

#include "topics/host/question.h"

namespace velmora::topics::euclid_hcf {

/// Two numbers with a common factor, of which the smaller does not divide the larger.
struct NumberPair {
    int smaller = 4;
    int larger = 10;
    /// Which of the eleven sets of options is offered.
    int optN = 0;

    static NumberPair draw(int difficulty, Random& random);

    Question question() const;
    /// The second line of the question.
    QString numbersLine() const;
    /// Euclid's algorithm in words, one division a step.
    QString working() const;
};

} // namespace velmora::topics::euclid_hcf
