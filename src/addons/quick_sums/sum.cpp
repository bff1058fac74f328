/*
 * Draws a random sum and makes its four answer choices, taking all chance from the generator
 * passed in.
 */
#include "addons/quick_sums/sum.h"

namespace velmora::quick_sums {

Sum Sum::draw(Random& random) {
    Sum sum;
    sum.adds = random.between(0, 1) == 0;
    sum.left = sum.adds ? random.between(1, 15) : random.between(5, 20);
    // Capped at the left number, so that a subtraction cannot fall below 0.
    sum.right = sum.adds ? random.between(1, 10) : random.between(1, sum.left);
    return sum;
}

QString Sum::question() const {
    return QString("%1 %2 %3").arg(left).arg(adds ? '+' : '-').arg(right);
}

QStringList Sum::options(Random& random) const {
    QList<int> choices{answer()};
    for (const int miss : {1, -1, 2, -2, 10, -10, 3}) {
        if (choices.size() == 4)
            break;
        if (answer() + miss >= 0 && random.between(0, 3) > 0)
            choices.append(answer() + miss);
    }
    // Fillers start beyond the miss of 3 and stop before 10, so none repeats a choice: for answer
    // 0 with 1 and 2 taken, 4 is added.
    for (int next = answer() + 4; choices.size() < 4; ++next)
        choices.append(next);
    random.shuffle(choices);
    QStringList texts;
    for (const int choice : choices)
        texts << QString::number(choice);
    return texts;
}

} // namespace velmora::quick_sums
