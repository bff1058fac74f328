/*
 * Draws a throw and derives the question, its answer and the explanation's texts from the sum, so
 * they cannot disagree.
 */
#include "topics/first/dice_parity/dice_throw.h"

namespace velmora::topics::dice_parity {

DiceThrow DiceThrow::draw(Random& random) {
    constexpr Range faces{1, 6};
    // All six orders of the three looks, so no two dice in a throw look alike, even when their
    // dots match.
    constexpr std::array<int, 3> orders[] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}, {2, 1, 3}, {1, 3, 2}};
    return {{faces.draw(random), faces.draw(random), faces.draw(random)}, random.pick(orders)};
}

QString DiceThrow::parity() const {
    return sum() % 2 == 0 ? "Even" : "Odd";
}

Question DiceThrow::question() const {
    return {"Do the dots on the top faces of the dice add up to an even or odd number?", {"Even", "Odd"}, parity()};
}

std::array<int, 5> DiceThrow::lastDigits() const {
    return sum() % 2 == 0 ? std::array{0, 2, 4, 6, 8} : std::array{1, 3, 5, 7, 9};
}

QString DiceThrow::conclusion() const {
    return QString("So %1 is %2!").arg(sum()).arg(parity());
}

} // namespace velmora::topics::dice_parity
