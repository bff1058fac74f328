#pragma once

#include <QStringList>

#include <array>

namespace velmora {

inline constexpr int reactionCount = 5;

/// How long each reaction's bar is, from 0 to 1: its count over the largest, to the nearest hundredth, halves up.
/// Counts that are no whole numbers count as 0; with no reactions at all every bar is empty.
std::array<double, reactionCount> reactionShares(const QStringList& counts);

} // namespace velmora
