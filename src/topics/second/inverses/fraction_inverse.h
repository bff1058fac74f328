#pragma once

#include "topics/host/question.h"

namespace velmora::topics::inverses {

enum class Inverse { Additive, Multiplicative };

/// A fraction that carries its sign on the numerator.
struct Fraction {
    int nr = 1;
    int dr = 2;

    static Fraction draw(int difficulty, Random& random);

    QString text() const { return fractionText(nr, dr); }
    /// "+" or "-".
    QString sign() const { return nr < 0 ? "-" : "+"; }
};

Fraction inverseOf(Fraction given, Inverse kind);
Question questionAbout(Fraction given, Inverse kind);

/// The words of the worked answer.
struct Explanation {
    QString rule;
    QString numbersStep;
    QString signStep;
    /// The sum or product that proves the answer, piece by piece.
    QStringList check;
};

Explanation explain(Fraction given, Inverse kind);

} // namespace velmora::topics::inverses
