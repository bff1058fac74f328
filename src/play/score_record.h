#pragma once

#include "contracts/level_play.h"

namespace velmora {

/// Asks for the student's standing in a topic and sets up the level to play next.
class ScoreRecord final : public Node, public LevelSetup {
public:
    ScoreRecord();

    void getScoresFromPhp(Owner& topicStart) override;
    void getLevels() override;
    /// As `getLevels`, for the daily contest.
    void dc_getLevels();

private:
    void updateScoreVariables(const Fields& fields);
};

} // namespace velmora
