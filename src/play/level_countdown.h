#pragma once

#include "contracts/level_pace.h"

namespace velmora {

class LevelLoop;
class Text;

/// The qualifier's clock: a start count over the first question, the time left while the student answers, and the
/// end of the time, after which the level is judged.
class countdownmc_22 final : public Clip, public LevelCountdown {
public:
    explicit countdownmc_22(LevelLoop& loop);

    void showTimeLeft(int hundredths) override;

private:
    Ref<Text> txt_time;
    Ref<Node> ring_;
    double left_ = 1;
};

} // namespace velmora
