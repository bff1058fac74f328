#pragma once

#include "topics/host/question.h"

namespace velmora::topics::angle_pairs {

/// What two angles are called when they add up to `target`.
struct Pairing {
    const char* name;
    int target;
    Range angles;
};

inline constexpr Pairing complementary{"complementary", 90, {30, 80}};
inline constexpr Pairing supplementary{"supplementary", 180, {30, 160}};

/// Two angles in degrees, which make the pairing's sum half of the time.
struct AnglePair {
    Pairing pairing = complementary;
    std::array<int, 2> degrees{45, 45};

    static AnglePair draw(const Pairing& pairing, Random& random);

    int sum() const { return degrees[0] + degrees[1]; }
    bool fits() const { return sum() == pairing.target; }
    Question question() const;

    QString rule() const;
    /// The conclusion, which the pairing's name completes.
    QString conclusion() const;
};

} // namespace velmora::topics::angle_pairs
