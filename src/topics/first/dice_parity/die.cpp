/*
 * Draws a die from its number: the dots are worked out on a small grid, then scaled onto the face.
 */
#include "topics/first/dice_parity/die.h"

#include "ui/painting.h"

namespace velmora::topics::dice_parity {
namespace {

constexpr double depth = 13;
constexpr std::array looks{ui::paper, QColor(0xFF, 0xE0, 0x8A), QColor(0xBF, 0xE8, 0xFF)};

} // namespace

std::vector<QPoint> dotsOf(int number) {
    // Dots come in opposite pairs, with one in the middle for an odd number.
    constexpr std::array pairs{QPoint(1, 1), QPoint(1, -1), QPoint(1, 0)};
    // An odd number starts with one point at (0, 0). Five gives that point and two pairs, the four
    // corners; six adds the pair at (1, 0) and (-1, 0).
    std::vector<QPoint> dots(number % 2);
    for (const QPoint dot : pairs | std::views::take(number / 2))
        dots.insert(dots.end(), {dot, -dot});
    return dots;
}

// Looks count from 1; `at` throws for one outside 1 to 3.
Die::Die(int number, int look) : Node({0, 0, side, side + depth}), number_(number), colour_(looks.at(look - 1)) {
    setObjectName(QString("dice_num%1_mc").arg(number));
    setPaints();
}

void Die::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    ui::paintSlab(*painter, rect(), colour_, 22, depth);
    painter->setBrush(ui::ink);
    for (const QPointF dot : dotsOf(number_))
        painter->drawEllipse(QPointF(side, side) / 2 + dot * 30, 11, 11);
}

} // namespace velmora::topics::dice_parity
