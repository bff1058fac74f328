/*
 * Draws the numbers and the law of an expression and writes its question, its options and the step
 * that applies the law. What num2 and num3 mean depends on the law, so question and lawApplied
 * must read them alike.
 */
#include "topics/second/exponent_laws/power_expression.h"

#include "topics/host/exponent_markup.h"

namespace velmora::topics::exponent_laws {
namespace {

// The first option is taken as the answer, so callers must put the right one at the front of the
// list.
Question answerFirst(const QString& text, const QStringList& options) {
    return {text, options, options.first()};
}

} // namespace

PowerExpression PowerExpression::draw(int difficulty, Random& random) {
    // Never base 1, whose powers are all equal.
    const Range bases = difficulty == 1 ? Range{3, 9} : Range{2, 9};
    // Both ranges start above 2: for 2 and 2 the sum equals the product, and a wrong option would
    // match the right one.
    const Range others = difficulty == 1 ? Range{3, 9} : Range{5, 20};
    return {bases.draw(random), others.draw(random), others.draw(random), static_cast<Law>(random.between(0, 3))};
}

Question PowerExpression::question() const {
    const int a = num1, m = num2, n = num3;
    if (qt == Law::ProductOfPowers)
        return answerFirst(power(a, m) + " x " + power(a, n), {power(a, m + n), power(a, m * n), power(a, m - n)});
    if (qt == Law::PowerOfPower)
        return answerFirst(power("(" + power(a, m) + ")", QString::number(n)),
                           {power(a, m * n), power(a, m + n), power(a, m - n)});
    if (qt == Law::QuotientOfPowers)
        return answerFirst(power(a, m) + "/" + power(a, n),
                           {power(a, m - n), power(a, m - n + 1), power(a, m - n + 3)});
    const int b = num2;
    return answerFirst(power(a, n) + " x " + power(b, n), {power(a * b, n), power(a * b, 2 * n), power(a + b, 2 * n)});
}

QString PowerExpression::lawApplied() const {
    if (qt == Law::SharedExponent)
        return power(QString("(%1x%2)").arg(num1).arg(num2), QString::number(num3));
    // With 4, 7 and 5 a quotient becomes the base (4) with the exponent 7-5, left unworked.
    const char* operation = qt == Law::ProductOfPowers ? "+" : qt == Law::PowerOfPower ? "x" : "-";
    return power(QString("(%1)").arg(num1), QString::number(num2) + operation + QString::number(num3));
}

} // namespace velmora::topics::exponent_laws
