/*
 * Draws pairs of angles for a pairing and words the question, the rule and the conclusion from
 * whether their sum meets the target.
 */
#include "topics/second/angle_pairs/angle_pair.h"

namespace velmora::topics::angle_pairs {

AnglePair AnglePair::draw(const Pairing& pairing, Random& random) {
    // The outcome is settled first and pairs are redrawn until they agree with it. If a
    // complementary pair should fit, 40 and 60 are dropped, while 40 and 50 are kept.
    const bool shouldFit = random.between(1, 2) == 1;
    for (;;) {
        const AnglePair pair{pairing, {pairing.angles.draw(random), pairing.angles.draw(random)}};
        if (pair.fits() == shouldFit)
            return pair;
    }
}

Question AnglePair::question() const {
    return {QString(pairing.name) + " or not?", {"yes", "no"}, fits() ? "yes" : "no"};
}

QString AnglePair::rule() const {
    return QString("Two %1 angles add up to %2.").arg(pairing.name, degreesText(pairing.target));
}

QString AnglePair::conclusion() const {
    return fits() ? "So given angles are" : "So given angles are not";
}

} // namespace velmora::topics::angle_pairs
