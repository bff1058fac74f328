#pragma once

#include "contracts/level_pace.h"

namespace velmora {

/// Decides which questions are of the harder type.
class QuestionDifficulty final : public Node, public QuestionTypes {
public:
    QuestionDifficulty();

    void getqtype(int counter) override;
    void getqtypeolympiad() override;
    void countRightAnswer() override { ++scplayqc; }

private:
    /// Right answers in score play since the last harder question. It carries over from run to run.
    int scplayqc = 0;
};

} // namespace velmora
