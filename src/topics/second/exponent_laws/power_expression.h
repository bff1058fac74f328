#pragma once

#include "topics/host/question.h"

namespace velmora::topics::exponent_laws {

enum class Law { ProductOfPowers, PowerOfPower, QuotientOfPowers, SharedExponent };

/// An expression that one law simplifies: a base `num1` with the exponents `num2` and `num3`, or, for a shared
/// exponent, the bases `num1` and `num2` with the exponent `num3`. Its texts are in the exponent markup.
struct PowerExpression {
    int num1 = 3;
    int num2 = 3;
    int num3 = 3;
    Law qt = Law::ProductOfPowers;

    static PowerExpression draw(int difficulty, Random& random);

    Question question() const;
    /// The step between the question and its answer.
    QString lawApplied() const;
};

} // namespace velmora::topics::exponent_laws
