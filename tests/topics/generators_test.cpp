// Works out the maths of every question generator again, by other means, and holds each question to it.
#include "topics/first/dice_parity/dice_throw.h"
#include "topics/first/euclid_hcf/number_pair.h"
#include "topics/first/picture_addition/picture_sum.h"
#include "topics/first/shaded_fractions/shaded_fraction.h"
#include "topics/host/exponent_markup.h"
#include "topics/host/option_order.h"
#include "topics/second/angle_pairs/angle_pair.h"
#include "topics/second/circle_parts/circle_part.h"
#include "topics/second/clock_angles/clock_angle.h"
#include "topics/second/exponent_laws/power_expression.h"
#include "topics/second/inverses/fraction_inverse.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

namespace velmora::topics {
namespace {

using testing::Each;
using testing::Ge;
using testing::Le;

// Each test seeds its own generator with a fixed number, so a failing draw comes back on the next
// run. Tests that also loop over difficulties use a quarter of this for each.
constexpr int seededRuns = 4000;
// Difficulties as a level may hand them over, odd ones included.
constexpr int difficulties[] = {0, 1, 2, 3, 4};

/// How many options have the value of the answer, by the given comparison.
template <class Same>
int countMatching(const Question& question, Same same) {
    // The answer itself is among those counted, so the tests expect 1: the answer and no other
    // option of equal value.
    return static_cast<int>(
        std::ranges::count_if(question.options, [&](const QString& option) { return same(option, question.answer); }));
}

// Compares texts only: 1/2 beside 2/4 passes here, and it takes `countMatching` to catch it.
void expectAnswerShownOnce(const Question& question) {
    EXPECT_EQ(question.options.count(question.answer), 1) << question.options.join(" | ").toStdString();
    QStringList distinct = question.options;
    // Gives the number of entries removed, so 0 means that no two options read the same.
    EXPECT_EQ(distinct.removeDuplicates(), 0) << question.options.join(" | ").toStdString();
}

struct Ratio {
    long long numerator;
    long long denominator;

    static Ratio parse(const QString& text) {
        const QStringList parts = text.split('/');
        EXPECT_EQ(parts.size(), 2) << text.toStdString();
        // `value` gives an empty text for a missing part, which becomes 0. A malformed text thus
        // fails the expectation above without an index out of range.
        return {parts.value(0).toLongLong(), parts.value(1).toLongLong()};
    }

    // Multiplies crosswise to avoid rounding: 2/4 equals 3/6 because 2 × 6 = 3 × 4. This holds
    // only for denominators other than zero, which the tests check separately for the options.
    bool operator==(const Ratio& other) const { return numerator * other.denominator == other.numerator * denominator; }
};

bool sameRatio(const QString& a, const QString& b) {
    return Ratio::parse(a) == Ratio::parse(b);
}

TEST(Generators, PictureRowsHoldTheSumAndOnlyOneRowFitsIt) {
    // Goes through all 25 sums. The draws at the end of the test show that the generator stays
    // within this grid.
    for (int num1 = 1; num1 <= 5; ++num1)
        for (int num2 = 1; num2 <= 5; ++num2) {
            const Question question = picture_addition::PictureSum{num1, num2}.question();
            SCOPED_TRACE(question.text.toStdString());
            // Splitting at everything but digits leaves the numbers: "2 + 3 = 5" would give 2, 3
            // and 5. The size is asserted because the entries are indexed next.
            const QStringList sum = question.text.split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
            ASSERT_EQ(sum.size(), 3);
            EXPECT_EQ(sum[0].toInt() + sum[1].toInt(), sum[2].toInt());
            // Reads a row back into its two groups and adds them. It runs on wrong rows too, so
            // these must also have at least one picture in each group.
            const auto total = [](const QString& row) {
                const auto groups = picture_addition::PictureSum::parse(row);
                EXPECT_GE(groups.num1, 1);
                EXPECT_GE(groups.num2, 1);
                return groups.num1 + groups.num2;
            };
            EXPECT_EQ(total(question.answer), sum[2].toInt());
            // Compares totals rather than rows: for 2 + 3, a wrong row of 1 and 4 would also make
            // 5 and fail here. The second argument is unused because the total comes from the
            // question's text.
            EXPECT_EQ(countMatching(question,
                                    [&](const QString& row, const QString&) { return total(row) == sum[2].toInt(); }),
                      1);
            expectAnswerShownOnce(question);
        }
    Random random(7);
    for (int run = 0; run < seededRuns; ++run) {
        const auto groups = picture_addition::PictureSum::draw(random);
        EXPECT_THAT((std::array{groups.num1, groups.num2}), Each(testing::AllOf(Ge(1), Le(5))));
    }
}

TEST(Generators, EveryPictureNumberNamesACountablePicture) {
    // A set, so numbers that share a picture name count once.
    std::set<QString> seen;
    for (int number = picture_addition::pictureNumbers.low; number <= picture_addition::pictureNumbers.high; ++number)
        seen.insert(picture_addition::countablePicture(number));
    EXPECT_EQ(seen.size(), 48u);
}

TEST(Generators, DiceParityIsThatOfTheDotsAndTheLastDigitsIncludeTheSum) {
    Random random(11);
    for (int run = 0; run < seededRuns; ++run) {
        const auto dice = dice_parity::DiceThrow::draw(random);
        EXPECT_THAT(dice.dots, Each(testing::AllOf(Ge(1), Le(6))));
        // Sorts a copy, so the order drawn doesn't matter, only that the three dice have the looks
        // 1, 2 and 3 once each.
        std::array looks = dice.looks;
        std::ranges::sort(looks);
        EXPECT_EQ(looks, (std::array{1, 2, 3}));
        int total = 0;
        for (const int dots : dice.dots)
            total += dots;
        const Question question = dice.question();
        // The parity is worked out from the dots alone: 3, 4 and 6 make 13, so the answer must be
        // "Odd" and the last digits must include 3.
        EXPECT_EQ(question.answer, total % 2 == 0 ? "Even" : "Odd");
        expectAnswerShownOnce(question);
        EXPECT_THAT(dice.lastDigits(), testing::Contains(total % 10));
        EXPECT_TRUE(dice.conclusion().contains(QString::number(total)));
    }
}

// Tries every divisor from the smaller number down, so the first that fits both is the greatest:
// for 12 and 18, 12 down to 7 fail and 6 is returned. Deliberately not Euclid's method, which is
// what is being tested. Both numbers must be positive.
int slowHcf(int a, int b) {
    for (int divisor = std::min(a, b); divisor > 1; --divisor)
        if (a % divisor == 0 && b % divisor == 0)
            return divisor;
    return 1;
}

TEST(Generators, EuclidFindsTheHcfAndEveryDivisionInItsWorkingIsTrue) {
    // Captures dividend, divisor, quotient and remainder in that order, as in "48 = 18 × 2 + 12".
    const QRegularExpression division("(\\d+) = (\\d+) × (\\d+) \\+ (\\d+)");
    Random random(13);
    for (const int difficulty : difficulties)
        for (int run = 0; run < seededRuns / 4; ++run) {
            const auto pair = euclid_hcf::NumberPair::draw(difficulty, random);
            SCOPED_TRACE(pair.numbersLine().toStdString());
            ASSERT_LT(pair.smaller, pair.larger);
            // Of the difficulties tried, 0, 1 and 4 come here and must share the small range.
            if (difficulty != 2 && difficulty != 3) {
                EXPECT_LE(pair.larger, 50) << "an unknown difficulty counts as the first";
            }
            // The larger number is no multiple of the smaller, so the working always needs more
            // than one division.
            EXPECT_NE(pair.larger % pair.smaller, 0);
            const int hcf = slowHcf(pair.smaller, pair.larger);
            // Numbers without a common divisor above 1 must not be asked.
            EXPECT_GT(hcf, 1);
            const Question question = pair.question();
            EXPECT_EQ(question.answer.toInt(), hcf);
            expectAnswerShownOnce(question);
            EXPECT_THAT(question.options,
                        Each(testing::Truly([](const QString& option) { return option.toInt() >= 0; })));

            // Follows the chain of divisions: 48 = 18 × 2 + 12, then 18 = 12 × 1 + 6, then 12 = 6
            // × 2 + 0. The start value -1 makes a working without any division fail the check for
            // a last remainder of 0.
            int lastRemainder = -1, lastDivisor = 0, steps = 0;
            for (const auto& line : pair.working().split('\n')) {
                // Lines that hold no division, such as the closing sentence, are passed over.
                if (const auto found = division.match(line); found.hasMatch()) {
                    const int dividend = found.captured(1).toInt(), divisor = found.captured(2).toInt();
                    const int quotient = found.captured(3).toInt(), remainder = found.captured(4).toInt();
                    EXPECT_EQ(dividend, divisor * quotient + remainder) << line.toStdString();
                    EXPECT_LT(remainder, divisor) << line.toStdString();
                    if (steps++ > 0) {
                        // Each later division must take the previous divisor as its dividend and
                        // the previous remainder as its divisor, so no step can be left out or
                        // invented.
                        EXPECT_EQ(std::pair(dividend, divisor), std::pair(lastDivisor, lastRemainder));
                    }
                    lastDivisor = divisor;
                    lastRemainder = remainder;
                }
            }
            EXPECT_EQ(lastRemainder, 0);
            // When the remainder reaches 0, the divisor of that line is the highest common factor,
            // 6 in the example above.
            EXPECT_EQ(lastDivisor, hcf);
            EXPECT_TRUE(pair.working().endsWith(QString("is %1.").arg(hcf)));
        }
}

TEST(Generators, OnlyTheShadedFractionHasTheValueOfTheColouredParts) {
    // Tries every figure with every count of coloured parts, leaving out none and all, and `optN`
    // from 0 to 6.
    for (const auto& kind : shaded_fractions::figureKinds)
        for (int n = 1; n < kind.tot; ++n)
            for (int optN = 0; optN < 7; ++optN) {
                const shaded_fractions::ShadedFraction fraction{kind, n, optN};
                const Question question = fraction.question();
                SCOPED_TRACE(question.options.join(" | ").toStdString());
                // Compared as values, so an answer in lower terms passes: 2 of 8 parts may be
                // given as 1/4.
                EXPECT_EQ(Ratio::parse(question.answer), (Ratio{n, kind.tot}));
                EXPECT_EQ(countMatching(question, sameRatio), 1);
                expectAnswerShownOnce(question);
                // A zero denominator could make the crosswise comparison match by accident, so it
                // is ruled out for wrong options as well.
                for (const auto& option : question.options)
                    EXPECT_GT(Ratio::parse(option).denominator, 0);
                EXPECT_TRUE(fraction.conclusion().startsWith(QString("%1 of the %2 ").arg(n).arg(kind.tot)));
            }
    Random random(17);
    for (int run = 0; run < seededRuns; ++run) {
        const auto fraction = shaded_fractions::ShadedFraction::draw(random);
        EXPECT_GE(fraction.n, 1);
        EXPECT_LT(fraction.n, fraction.d());
        // The total must divide evenly by `noc`, with nothing left over.
        EXPECT_EQ(fraction.kind.tot % fraction.kind.noc, 0) << fraction.kind.name;
    }
}

TEST(Generators, TheClockNamesTheAngleBetweenItsHands) {
    Random random(19);
    for (int run = 0; run < seededRuns; ++run) {
        const auto angle = clock_angles::ClockAngle::draw(random);
        // The remainder of a negative number is negative in C++, hence the added 360. Hands at 60
        // and 300 differ by -240, which becomes 120; the smaller of 120 and 240 is 120, an obtuse
        // angle.
        const int between = ((angle.hourHand() - angle.minuteHand) % 360 + 360) % 360;
        const int smaller = std::min(between, 360 - between);
        EXPECT_EQ(smaller, angle.degrees);
        // A right angle would fit neither of the two names expected below.
        EXPECT_NE(smaller, 90);
        const Question question = angle.question();
        EXPECT_EQ(question.answer, smaller < 90 ? "acute angle" : "obtuse angle");
        expectAnswerShownOnce(question);
        EXPECT_TRUE(angle.rule().contains(smaller < 90 ? "less" : "greater"));
    }
}

TEST(Generators, AnglePairsAreYesExactlyWhenTheyMakeTheirSum) {
    for (const auto& pairing : {angle_pairs::complementary, angle_pairs::supplementary}) {
        // Seeded anew for each pairing, so the result of one doesn't depend on the draws of the
        // other.
        Random random(23);
        int yes = 0;
        for (int run = 0; run < seededRuns; ++run) {
            const auto pair = angle_pairs::AnglePair::draw(pairing, random);
            // The upper limit is one below the target, which leaves at least 1 degree for a
            // partner.
            EXPECT_THAT(pair.degrees, Each(testing::AllOf(Ge(1), Le(pairing.target - 1))));
            const bool fits = pair.degrees[0] + pair.degrees[1] == pairing.target;
            const Question question = pair.question();
            EXPECT_EQ(question.answer, fits ? "yes" : "no");
            expectAnswerShownOnce(question);
            EXPECT_TRUE(pair.rule().contains(QString::number(pairing.target)));
            yes += fits;
        }
        // Of 4000 draws, between 1600 and 2400 must be a yes, so that neither answer is a good
        // guess every time.
        EXPECT_NEAR(yes, seededRuns / 2, seededRuns / 10) << pairing.name;
    }
}

/// Whether the letters name the part in the lettered figure, from the figure's points alone.
bool names(const char* label, const QString& letters) {
    const auto at = [&](int index) { return circle_parts::pointOf(letters.at(index).toLatin1()); };
    // The figure's centre is the origin, so a point's length is its distance from the centre.
    const auto distance = [](QPointF point) { return std::hypot(point.x(), point.y()); };
    // Coordinates on the circle are rounded, so they are compared with a small tolerance instead
    // of exactly.
    const auto onCircle = [&](QPointF point) { return std::abs(distance(point) - circle_parts::circleRadius) < 1e-6; };
    const auto isCentre = [&](QPointF point) { return distance(point) < 1e-6; };
    // How far the line through two points passes from the centre.
    const auto lineGap = [&](QPointF a, QPointF b) {
        // The cross product divided by the length between the points gives the distance of their
        // line from the origin. For (3, 4) and (-3, 4) it is 24 / 6 = 4. The same point twice
        // gives 0 / 0, which passes no comparison.
        return std::abs(a.x() * b.y() - a.y() * b.x()) / distance(b - a);
    };
    // As a view, `==` compares the characters; on the bare pointers it would compare addresses.
    const std::string_view part = label;
    if (part == "center")
        return letters.size() == 1 && isCentre(at(0));
    if (part == "interior")
        return letters.size() == 1 && distance(at(0)) < circle_parts::circleRadius;
    if (part == "exterior")
        return letters.size() == 1 && distance(at(0)) > circle_parts::circleRadius;
    if (letters.size() == 2) {
        // Either end may be the centre, so both orders of the letters count.
        if (part == "radius")
            return (isCentre(at(0)) && onCircle(at(1))) || (isCentre(at(1)) && onCircle(at(0)));
        // A diameter is a chord as well, so offering one as a wrong option to the chord question
        // would make the count of fitting options 2.
        const bool chord = onCircle(at(0)) && onCircle(at(1));
        if (part == "chord")
            return chord;
        if (part == "diameter")
            return chord && lineGap(at(0), at(1)) < 1e-6;
        return false;
    }
    // For three letters the outer two must lie on the circle; the middle one tells a sector from a
    // segment.
    if (letters.size() != 3 || !onCircle(at(0)) || !onCircle(at(2)))
        return false;
    if (part == "sector")
        return isCentre(at(1));
    // A segment is bounded by its chord and the arc through the middle letter, on the side away from the centre.
    if (part == "segment" && onCircle(at(1))) {
        const QPointF a = at(0), b = at(2), middle = at(1);
        const auto side = [&](QPointF point) {
            // The sign tells on which side of the line from a to b a point lies. With a (-3, 4), b
            // (3, 4) and the middle at (0, 5) it gives 6, and for the centre -24, so the product
            // below is negative and the letters name a segment. If the chord passes through the
            // centre the product is 0 and they don't.
            return (b.x() - a.x()) * (point.y() - a.y()) - (b.y() - a.y()) * (point.x() - a.x());
        };
        return side(middle) * side({0, 0}) < 0;
    }
    return false;
}

TEST(Generators, ExactlyOneOptionNamesEachPartOfTheCircle) {
    for (const auto& part : circle_parts::circleParts) {
        const Question question = part.question();
        SCOPED_TRACE(part.name);
        EXPECT_TRUE(names(part.label, question.answer));
        EXPECT_EQ(
            std::ranges::count_if(question.options, [&](const QString& letters) { return names(part.label, letters); }),
            1);
        expectAnswerShownOnce(question);
    }
}

/// Evaluates the natural logarithm of an expression of powers in the exponent markup.
double logValue(QString markup) {
    // Turns the font tags into `^{` and `}`, so that the patterns below can stay short.
    markup.replace(superscriptTag, "^{").replace("</font>", "}");
    // Made once: compiling a pattern costs far more than matching these short texts.
    static const QRegularExpression product("^(.+) x (.+)$"), quotient("^(.+)/(.+)$");
    static const QRegularExpression bracketed("^\\((.+)\\)\\^\\{(-?\\d+)\\}$"), plain("^(\\d+)\\^\\{(-?\\d+)\\}$");
    // Factors inside a bracket stand without spaces, while whole powers are joined by " x " with
    // them. That difference keeps this pattern and `product` apart.
    static const QRegularExpression twoFactors("^(\\d+)x(\\d+)$"), bracketedSum("^\\((-?\\d+)([+x-])(-?\\d+)\\)$");
    static const QRegularExpression number("^(\\d+)$");
    // Takes the text apart from the outside in, where the order of the patterns counts. Powers
    // become products, products sums and quotients differences, so large powers can't overflow:
    // 2^{3} x 2^{4} gives 3 ln 2 + 4 ln 2, the same as 2^{7}.
    std::function<double(const QString&)> evaluate = [&](const QString& text) -> double {
        if (const auto found = bracketed.match(text); found.hasMatch())
            return found.captured(2).toInt() * evaluate(found.captured(1));
        if (const auto found = plain.match(text); found.hasMatch())
            return found.captured(2).toInt() * std::log(found.captured(1).toDouble());
        if (const auto found = product.match(text); found.hasMatch())
            return evaluate(found.captured(1)) + evaluate(found.captured(2));
        if (const auto found = quotient.match(text); found.hasMatch())
            return evaluate(found.captured(1)) - evaluate(found.captured(2));
        if (const auto found = twoFactors.match(text); found.hasMatch())
            return std::log(found.captured(1).toDouble()) + std::log(found.captured(2).toDouble());
        if (const auto found = bracketedSum.match(text); found.hasMatch()) {
            const int a = found.captured(1).toInt(), b = found.captured(3).toInt();
            const QString op = found.captured(2);
            return std::log(op == "+" ? a + b : op == "x" ? a * b : a - b);
        }
        if (const auto found = number.match(text); found.hasMatch())
            return std::log(found.captured(1).toDouble());
        ADD_FAILURE() << "cannot read " << text.toStdString();
        // Not a number equals nothing, so `sameValue` is false for a text that can't be read, on
        // top of the failure reported here.
        return std::nan("");
    };
    return evaluate(markup);
}

bool sameValue(const QString& a, const QString& b) {
    const double x = logValue(a), y = logValue(b);
    // The tolerance grows with the logarithms, as their rounding errors do: near 20 it is 2e-8.
    // Below 1 it stays at 1e-9, so that values near zero can still match.
    return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
}

/// The exponent of a simplified power, from `a^(m±n)`.
double exponentValue(const QString& lawApplied) {
    QString text = lawApplied;
    text.replace(superscriptTag, "^{").replace("</font>", "}");
    // Anchored at the end, so it reads the last exponent, and only one that is still a sum,
    // product or difference: `3+4` gives 7, `3x4` 12 and `3-4` -1.
    static const QRegularExpression exponent("\\^\\{(\\d+)([+x-])(\\d+)\\}$");
    const auto found = exponent.match(text);
    if (!found.hasMatch())
        return std::nan("");
    const int m = found.captured(1).toInt(), n = found.captured(3).toInt();
    const QString op = found.captured(2);
    return op == "+" ? m + n : op == "x" ? m * n : m - n;
}

TEST(Generators, ExactlyOneSimplifiedPowerEqualsTheExpression) {
    using namespace exponent_laws;
    int cases = 0;
    for (const int difficulty : {1, 2}) {
        // Every expression the generator can draw at this difficulty.
        Random probe(29);
        // Start beyond the values expected, so that the first draw replaces them. The limits come
        // from the draws, so the grid below follows the generator when its ranges change.
        int lowest = 99, highest = 0, lowestOther = 99, highestOther = 0;
        for (int run = 0; run < seededRuns; ++run) {
            const auto drawn = PowerExpression::draw(difficulty, probe);
            lowest = std::min(lowest, drawn.num1);
            highest = std::max(highest, drawn.num1);
            // `num2` and `num3` share one range, which then serves both exponents in the loops.
            lowestOther = std::min({lowestOther, drawn.num2, drawn.num3});
            highestOther = std::max({highestOther, drawn.num2, drawn.num3});
        }
        EXPECT_GE(lowest, 2) << "base 1 makes every option equal";
        for (int a = lowest; a <= highest; ++a)
            for (int m = lowestOther; m <= highestOther; ++m)
                for (int n = lowestOther; n <= highestOther; ++n)
                    for (const Law law :
                         {Law::ProductOfPowers, Law::PowerOfPower, Law::QuotientOfPowers, Law::SharedExponent}) {
                        const PowerExpression expression{a, m, n, law};
                        const Question question = expression.question();
                        ++cases;
                        SCOPED_TRACE(question.text.toStdString());
                        EXPECT_TRUE(sameValue(question.text, question.answer));
                        // Asserted rather than expected: the first ambiguous question ends the
                        // test instead of reporting thousands of similar ones.
                        ASSERT_EQ(countMatching(question, sameValue), 1) << question.options.join(" | ").toStdString();
                        expectAnswerShownOnce(question);
                        // The middle step is the answer's base with its exponent still to be worked out.
                        const QString step = expression.lawApplied();
                        // With a shared exponent the step changes the base, so it is compared as a
                        // whole. For the other laws the exponent is worked out and multiplied by
                        // ln a: for base 2 and `3+4`, 7 ln 2 must equal the logarithm of the
                        // answer.
                        if (law == Law::SharedExponent)
                            EXPECT_TRUE(sameValue(step, question.answer)) << step.toStdString();
                        else
                            EXPECT_DOUBLE_EQ(exponentValue(step) * std::log(a), logValue(question.answer));
                    }
    }
    // Guards the test itself: if the ranges shrank, the loops would pass after checking very
    // little.
    EXPECT_GT(cases, 9000);
}

TEST(Generators, InversesUndoTheFractionAndNoOptionDividesByZero) {
    using namespace inverses;
    Random random(31);
    for (const Inverse kind : {Inverse::Additive, Inverse::Multiplicative})
        for (const int difficulty : difficulties)
            for (int run = 0; run < seededRuns / 4; ++run) {
                const Fraction given = Fraction::draw(difficulty, random);
                SCOPED_TRACE(given.text().toStdString());
                // A whole number is asked as it comes, over 1.
                ASSERT_GE(given.dr, 1);
                // Zero has no multiplicative inverse.
                ASSERT_NE(given.nr, 0);
                if (difficulty != 2 && difficulty != 3) {
                    EXPECT_LE(std::abs(given.nr), 5) << "an unknown difficulty counts as the first";
                }
                const Question question = questionAbout(given, kind);
                const Ratio answer = Ratio::parse(question.answer);
                // Both checks avoid division. For 3/7 and -3/7, 3 × 7 + (-3) × 7 = 0, so the sum
                // is zero; for -3/7 and -7/3, -3 × -7 = 7 × 3, so the product is 1.
                if (kind == Inverse::Additive)
                    EXPECT_EQ(given.nr * answer.denominator + answer.numerator * given.dr, 0);
                else
                    EXPECT_EQ(given.nr * answer.numerator, given.dr * answer.denominator);
                // Above zero rather than merely not zero: a minus sign must stand in the
                // numerator.
                for (const auto& option : question.options)
                    EXPECT_GT(Ratio::parse(option).denominator, 0) << option.toStdString();
                EXPECT_EQ(countMatching(question, sameRatio), 1) << question.options.join(" | ").toStdString();
                expectAnswerShownOnce(question);
                // Entries 0, 2 and 4 hold the given fraction, its inverse and the result, 0 for a
                // sum and 1 for a product. `value` gives an empty text if the list is shorter,
                // which fails the comparison.
                const QStringList check = explain(given, kind).check;
                EXPECT_EQ(check.value(0), given.text());
                EXPECT_EQ(check.value(2), question.answer);
                EXPECT_EQ(check.value(4), kind == Inverse::Additive ? "0" : "1");
            }
}

TEST(Generators, TheNegativeFractionsInverseKeepsItsSignOnTop) {
    using namespace inverses;
    const Question question = questionAbout({-3, 7}, Inverse::Multiplicative);
    // Lists are compared in order, so this fixes the place of each option as well as its sign.
    EXPECT_EQ(question.options, (QStringList{"-7/3", "-7/5", "7/4"}));
}

TEST(Generators, EveryOrderRowShowsEachEntryOnce) {
    const QStringList entries{"a", "b", "c", "d"};
    for (const int buttons : {2, 3, 4}) {
        Random random(37);
        // Keeps each row drawn once, so the loop below tests every distinct row a single time.
        std::set<int> rows;
        for (int run = 0; run < 500; ++run)
            rows.insert(drawOrderRow(buttons, random));
        for (const int row : rows) {
            // Only the first `buttons` entries are passed in. Sorted again, they must equal that
            // same slice, so an entry shown twice or left out is caught.
            QStringList shown = getRandomOptions(entries.mid(0, buttons), buttons, row);
            shown.sort();
            EXPECT_EQ(shown, entries.mid(0, buttons)) << buttons << " buttons, row " << row;
        }
        // Checks that the draws reach the whole table: 2 orders for two buttons, 16 rows for three
        // or four.
        EXPECT_EQ(rows.size(), buttons == 2 ? 2u : 16u);
    }
}

} // namespace
} // namespace velmora::topics
