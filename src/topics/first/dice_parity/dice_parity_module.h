#pragma once

#include "topics/first/dice_parity/dice_throw.h"
#include "topics/host/question_module.h"

namespace velmora::topics::dice_parity {

/// Drops three dice and asks whether their dots add up to an even or an odd number.
class DiceParityModule final : public QuestionModule {
public:
    DiceParityModule();

private:
    Question generate() override;
    void present() override;
    void explain() override;
    void drop(int die, double height, int ms, Action landed = {});

    DiceThrow dice_;
    Ref<Node> diagram_;
    Ref<Node> heading_;
};

} // namespace velmora::topics::dice_parity
