/*
 * Draws a signed fraction, finds its additive or multiplicative inverse, and words the question
 * and the worked answer. Both texts get their answer from inverseOf, so they cannot disagree.
 */
#include "topics/second/inverses/fraction_inverse.h"

namespace velmora::topics::inverses {
namespace {

struct Ranges {
    Range numerator;
    Range denominator;
};

constexpr Ranges ranges[] = {{{1, 5}, {2, 6}}, {{6, 10}, {7, 12}}, {{11, 15}, {13, 20}}};

/// The largest number from 10 down to 2 that divides both, or -1.
int reduce(int numerator, int denominator) {
    for (int divisor = 10; divisor >= 2; --divisor)
        if (numerator % divisor == 0 && denominator % divisor == 0)
            return divisor;
    return -1;
}

// One division may leave a common factor, so the search is repeated until none is found: 14/14 is
// divided by 7 to give 2/2, and then by 2 to give 1/1.
Fraction drawReduced(const Ranges& from, Random& random) {
    Fraction fraction{from.numerator.draw(random), from.denominator.draw(random)};
    for (int divisor; (divisor = reduce(fraction.nr, fraction.dr)) > 0;)
        fraction = {fraction.nr / divisor, fraction.dr / divisor};
    return fraction;
}

} // namespace

Fraction Fraction::draw(int difficulty, Random& random) {
    Fraction fraction = drawReduced(byDifficulty(ranges, difficulty), random);
    if (fraction.dr == 1)
        fraction = drawReduced(ranges[0], random);
    // The sign is put on last, so the reduction deals with positive numbers, and it goes on the
    // numerator, where the rest of the code looks for it.
    if (random.between(0, 1) == 0)
        fraction.nr = -fraction.nr;
    return fraction;
}

Fraction inverseOf(Fraction given, Inverse kind) {
    if (kind == Inverse::Additive)
        return {-given.nr, given.dr};
    // The new numerator takes over the sign and the denominator stays positive: -3/5 becomes -5/3.
    // The numerator given must not be 0, as it becomes the denominator.
    return {given.nr < 0 ? -given.dr : given.dr, std::abs(given.nr)};
}

Question questionAbout(Fraction given, Inverse kind) {
    const Fraction answer = inverseOf(given, kind);
    const bool additive = kind == Inverse::Additive;
    // For the additive inverse of 3/5 the options are -3/5, 3/7 and -3/6; for its multiplicative
    // inverse they are 5/3, 5/5 and -5/4. One wrong option thus has the sign not changed, or the
    // numbers swapped, as it should be, but a denominator that is off.
    const int firstWrong = additive ? -answer.nr : answer.nr;
    return {additive ? "Find additive inverse of " : "Find Multiplicative inverse of ",
            {answer.text(), fractionText(firstWrong, answer.dr + 2), fractionText(-firstWrong, answer.dr + 1)},
            answer.text()};
}

Explanation explain(Fraction given, Inverse kind) {
    const QString answer = inverseOf(given, kind).text();
    if (kind == Inverse::Additive)
        return {"A number and its additive inverse add up to 0.",
                "Keep the numerator and the denominator.",
                "Change the sign.",
                {given.text(), "+", answer, "=", "0"}};
    return {"A number times its multiplicative inverse is 1.",
            "Swap the numerator and the denominator.",
            "Keep the sign.",
            {given.text(), "×", answer, "=", "1"}};
}

} // namespace velmora::topics::inverses
