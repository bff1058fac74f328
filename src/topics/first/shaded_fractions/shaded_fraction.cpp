/*
 * Draws a figure with some coloured parts and asks which fraction they make. draw() picks the
 * kind, the number of coloured parts and a row of wrongPairs, which question() applies to the true
 * fraction to get two wrong options. conclusion() puts the answer into a sentence.
 */
#include "topics/first/shaded_fractions/shaded_fraction.h"

namespace velmora::topics::shaded_fractions {
namespace {

/// What a wrong option adds to the numerator and to the denominator.
struct Slip {
    int numerator;
    int denominator;
};

constexpr Slip wrongPairs[][2] = {{{1, -1}, {2, 0}}, {{0, 1}, {2, -1}}, {{0, 1}, {-1, 0}}, {{2, 0}, {1, 0}},
                                  {{1, 0}, {1, -1}}, {{2, 0}, {-1, 0}}, {{1, 0}, {0, 1}}};

} // namespace

ShadedFraction ShadedFraction::draw(Random& random) {
    const FigureKind kind = random.pick(figureKinds);
    // The number of coloured parts stops one short of tot, so at least one part is coloured and
    // one stays plain.
    return {kind, random.between(1, kind.tot - 1), random.between(0, static_cast<int>(std::size(wrongPairs)) - 1)};
}

Question ShadedFraction::question() const {
    const QString answer = fractionText(n, d());
    Question question{kind.shape == PartShape::Drawing
                          ? "What fraction is represented by the colored drawings in the figure?"
                          : "What fraction is represented by the shaded portion in the figure?",
                      {answer},
                      answer};
    // With n = 1 and d() = 4, the first row gives 2 over 3 and 3 over 4.
    for (const Slip slip : wrongPairs[optN])
        question.options << fractionText(n + slip.numerator, d() + slip.denominator);
    return question;
}

QString ShadedFraction::conclusion() const {
    return QString("%1 of the %2 equal parts %3 colored.").arg(n).arg(d()).arg(n == 1 ? "is" : "are");
}

} // namespace velmora::topics::shaded_fractions
