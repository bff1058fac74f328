#pragma once

#include "belts/reel.h"
#include "belts/slot_cabinet.h"
#include "contracts/slot_machine.h"

namespace velmora {

/// The three-reel slot machine. It starts hidden, and its host shows and hides it.
class maingamemc_837 : public Clip, public SlotMachine {
public:
    maingamemc_837();

    void spinR() override;
    void spinW() override;
    /// Also ends a spin that is under way, which then reports nothing.
    void setstartPoint() override;

    /// Puts out whatever the last spin lit.
    void exitspboxes();

private:
    static constexpr int reelCount = 3;

    void start(const slots::Line& line, bool quick);
    /// Stands the machine where it hides neither the question's words nor the option just tapped.
    void keepQuestionInView(bool smoothly);
    void roll(int reel);
    void rollQuickly(int reel);
    void playStopCue(int reel) const;
    void stopped(int reel);
    void finish(bool quick);

    slots::Bag bag_;
    slots::Line line_{};
    FloatingCakes& cupsbganim = addNamed<FloatingCakes>("cupsbganim");
    SlotCabinet& cabinet_ = add<SlotCabinet>();
    std::array<slotsbarmc_845*, reelCount> reels_{};
    std::array<spbox_841*, reelCount> boxes_{};
    dmd_847* dmd;
    ReelSparks* sparks2;
    ReelSparks* sparks3;
    Owner spin_;
};

} // namespace velmora
