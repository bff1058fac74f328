#pragma once

#include "registry/key.h"

namespace velmora {

/// The day's contest, as level play reports on it.
class DailyContest {
public:
    virtual ~DailyContest() = default;

    /// "playing" when a level is cleared, "completed" or "failed" at the end of a qualifier.
    virtual void savecontestinfo(const QString& status) = 0;
};

namespace key {
inline constexpr ServiceKey<DailyContest> daily_contest{"daily_contest"};
} // namespace key

} // namespace velmora
