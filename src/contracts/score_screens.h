#pragma once

#include "registry/key.h"

namespace velmora {

/// The scoreboard over a run of score play.
class Scoreboard {
public:
    virtual ~Scoreboard() = default;

    virtual void showScore(int score) = 0;
    /// Awards the target just reached and sets the next.
    virtual void updateylevel() = 0;
};

/// The praise that pops up at round scores.
class MilestonePopup {
public:
    virtual ~MilestonePopup() = default;

    /// Plays the message with this label, such as "m10".
    virtual void showMessage(const QString& genmsg) = 0;
};

namespace key {
inline constexpr ServiceKey<Scoreboard> spscores{"spscores"};
inline constexpr ServiceKey<MilestonePopup> popmsg_mc{"popmsg_mc"};
} // namespace key

} // namespace velmora
