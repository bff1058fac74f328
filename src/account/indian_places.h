#pragma once

#include <QStringList>

#include <array>

// The choices of the certificate details form.
namespace velmora {

/// A state of India, and its cities joined by "," in alphabetical order.
struct IndianState {
    const char* name;
    const char* cities;
};

/// In the order of their ids, which count from 1.
extern const std::array<IndianState, 36> indianStates;

/// The cities of the state with this id, or none for an id that is not a state's.
QStringList citiesOfState(const QString& id);

inline constexpr std::array<const char*, 6> gradeRows{
    "A+ / 91 to 100", "A / 81 to 90", "B+ / 71 to 80", "B / 61 to 70", "C+/ 51 to 60", "C / 41 to 50",
};

inline constexpr const char* noOlympiad = "Did not Participate in Olympiad";
inline constexpr std::array<const char*, 5> olympiadRows{
    noOlympiad, "Participated but did not win Medal", "Bronze Medal", "Silver Medal", "Gold Medal",
};

} // namespace velmora
