/*
 * Parses reaction counts given as text, then scales them against the largest one to get bar
 * lengths.
 */
#include "funzone/rules/reaction_chart.h"

#include <algorithm>

namespace velmora {

std::array<double, reactionCount> reactionShares(const QStringList& counts) {
    std::array<qint64, reactionCount> whole{};
    for (int index = 0; index < reactionCount; ++index) {
        bool number = false;
        const qint64 count = counts.value(index).trimmed().toLongLong(&number);
        whole[index] = number ? std::max<qint64>(count, 0) : 0;
    }
    const qint64 largest = *std::ranges::max_element(whole);
    std::array<double, reactionCount> shares{};
    // Returning here also keeps the division below from dividing by zero.
    if (largest == 0)
        return shares;
    // Counts of 1 and 8 give (200 + 8) / 16 = 13, so 12.5 rounds up to 0.13.
    for (int index = 0; index < reactionCount; ++index) {
        // Hundredths in whole numbers, so that 23 of 40 is 0.58 and not a floating point 0.57.
        const qint64 hundredths = (200 * whole[index] + largest) / (2 * largest);
        shares[index] = static_cast<double>(hundredths) / 100;
    }
    return shares;
}

} // namespace velmora
