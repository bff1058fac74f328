#pragma once

#include "contracts/level_pace.h"

namespace velmora {

/// Counts a qualifier's time down from 100 to 0.
class QualifierTimer final : public Node, public QualifierClock {
public:
    explicit QualifierTimer(Clip& mainRoot);

    void startTimer() override;
    void stopTimer() override;

private:
    void tick();

    Job ticks_;
    int ticksLeft_ = 0;
};

} // namespace velmora
