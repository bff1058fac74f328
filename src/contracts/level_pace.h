#pragma once

#include "registry/key.h"

namespace velmora {

/// Sets `f`, the difficulty of the next question.
class QuestionTypes {
public:
    virtual ~QuestionTypes() = default;

    /// In belt play.
    virtual void getqtype(int counter) = 0;
    /// In score play.
    virtual void getqtypeolympiad() = 0;
    /// Brings score play's next harder question one answer nearer.
    virtual void countRightAnswer() = 0;
};

/// The qualifier's clock: `timesec` seconds in a hundred ticks, after which `countdownmc` plays from "to".
class QualifierClock {
public:
    virtual ~QualifierClock() = default;

    virtual void startTimer() = 0;
    /// Leaving the main root's play states stops it too.
    virtual void stopTimer() = 0;
};

/// The clip that shows the qualifier's clock.
class LevelCountdown {
public:
    virtual ~LevelCountdown() = default;

    virtual void showTimeLeft(int hundredths) = 0;
};

namespace key {
inline constexpr ServiceKey<QuestionTypes> question_types{"question_types"};
inline constexpr ServiceKey<QualifierClock> qualifier_clock{"qualifier_clock"};
inline constexpr ServiceKey<LevelCountdown> countdownmc{"countdownmc"};
} // namespace key

} // namespace velmora
