/*
 * Splits a text at its slash and sets the two halves above and below a line in the middle of the
 * given box.
 */
#include "topics/host/stacked_fraction.h"

#include "ui/panels.h"

namespace velmora::topics {

StackedFraction::StackedFraction(const QString& fraction, QRectF box, const TextStyle& style) : Node(box) {
    const QRectF upper(0, 0, box.width(), box.height() / 2);
    const auto& numerator = addNamed<Text>("numerator", fraction.section('/', 0, 0), upper, style);
    const auto& denominator =
        addNamed<Text>("denominator", fraction.section('/', 1, 1), upper.translated(0, upper.height()), style);
    // The line is 14 wider than the wider half: words 20 and 34 wide give a line of 48.
    const double width = std::max(numerator.wordsRect().width(), denominator.wordsRect().width()) + 14;
    addNamed<ui::Panel>("linemcx", around(rect().center(), width, 3), style.colour);
}

} // namespace velmora::topics
