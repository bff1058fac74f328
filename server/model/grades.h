#pragma once

#include <QStringList>
#include <array>

// The rules of belts and medals.
namespace velmora::server {

inline const QStringList beltNames{"White", "Yellow", "Orange", "Green", "Blue", "Purple", "Red", "Brown", "Black"};
inline constexpr int levelsPerBelt = 3;
inline constexpr int levelsPerTopic = 27;
inline constexpr int qualifierSeconds = 60;

/// The right answers that a belt's qualifier asks for: the White score at the belt's speed, rounded up.
constexpr qint64 qualifierTarget(qint64 whiteScore, int belt) {
    constexpr std::array speedPercent{100, 110, 115, 120, 125, 130, 135, 140, 150};
    return (whiteScore * speedPercent.at(belt) + 99) / 100;
}

inline const QStringList medalNames{"Bronze", "Silver", "Gold"};
inline constexpr std::array medalScores{50, 100, 200};
/// On the way to each medal, a harder question comes after so many right answers.
inline constexpr std::array medalComplexities{50, 4, 3};

constexpr int medalsFor(qint64 score) {
    int medals = 0;
    for (const int needed : medalScores)
        medals += score >= needed ? 1 : 0;
    return medals;
}

} // namespace velmora::server
