/*
 * Draws number pairs for HCF questions, builds the options and writes out Euclid's algorithm. The
 * other methods lean on the conditions that draw() enforces: working() takes the larger number as
 * first dividend and states outright that the first remainder is not zero. question() gets the
 * answer from std::gcd, while working() reaches the same number by repeated division.
 */
#include "topics/first/euclid_hcf/number_pair.h"

#include <numeric>

namespace velmora::topics::euclid_hcf {
namespace {

struct Ranges {
    Range smaller;
    Range larger;
};

constexpr Ranges ranges[] = {{{1, 25}, {10, 50}}, {{41, 99}, {100, 141}}, {{150, 999}, {1000, 9999}}};

/// How far each option lies from the answer.
constexpr int optionSets[][3] = {{0, 1, 2},  {-1, 0, 1}, {3, -1, 0}, {3, 0, 2},  {0, 3, 9}, {0, 3, 1},
                                 {0, -1, 6}, {0, 3, -1}, {0, 2, 6},  {0, -2, 1}, {0, -2, 4}};

QString division(int dividend, int divisor) {
    return QString("%1 = %2 × %3 + %4").arg(dividend).arg(divisor).arg(dividend / divisor).arg(dividend % divisor);
}

} // namespace

NumberPair NumberPair::draw(int difficulty, Random& random) {
    const Ranges& from = byDifficulty(ranges, difficulty);
    const int optN = random.between(0, static_cast<int>(std::size(optionSets)) - 1);
    for (;;) {
        const int a = from.smaller.draw(random);
        const int b = from.larger.draw(random);
        // Drawing repeats until the pair fits. The first test matters where the ranges overlap, as
        // 1 to 25 and 10 to 50 do; the second also rules out a = 1, and the third rules out
        // coprime pairs.
        if (a < b && b % a != 0 && std::gcd(a, b) > 1)
            return {a, b, optN};
    }
}

Question NumberPair::question() const {
    const int hcf = std::gcd(smaller, larger);
    Question question{"Use Euclid’s algorithm to find the HCF of", {}, QString::number(hcf)};
    // Each row of offsets contains one 0, which puts the answer among the options; with an HCF of
    // 2, {-1, 0, 1} gives 1, 2 and 3.
    for (const int offset : optionSets[optN])
        question.options << QString::number(hcf + offset);
    return question;
}

QString NumberPair::numbersLine() const {
    return QString("%1 and %2.").arg(smaller).arg(larger);
}

QString NumberPair::working() const {
    int dividend = larger;
    int divisor = smaller;
    QStringList lines{
        QString("Since  %1 > %2, we apply the division lemma to %1 and %2").arg(dividend).arg(divisor),
        "to get " + division(dividend, divisor),
        "",
        QString("Since the remainder %1 ≠ 0, we apply the division lemma.").arg(dividend % divisor),
        "",
    };
    while (dividend % divisor != 0) {
        // The remainder is worked out before std::exchange changes divisor. From 10 and 4 it is 2,
        // so the next division is 4 by 2; its remainder 0 ends the loop with the HCF in divisor.
        dividend = std::exchange(divisor, dividend % divisor);
        lines << QString("We consider the new divisor %1 and the new remainder %2").arg(dividend).arg(divisor)
              << "and apply the division lemma to get" << division(dividend, divisor);
    }
    lines += {
        "",
        "The remainder has now become zero, so our procedure stops.",
        "",
        QString("Since the divisor at this stage is %1,").arg(divisor),
        QString("the HCF of %1 and %2 is %3.").arg(smaller).arg(larger).arg(divisor),
    };
    return lines.join('\n');
}

} // namespace velmora::topics::euclid_hcf
