#pragma once

#include "contests/score_rules.h"
#include "contracts/debug_log.h"
#include "contracts/level_play.h"
#include "platform/display/clip.h"

namespace velmora {

/// The main root's side of score play: counting a run, its targets, its saves and its end.
class ScoreRunner final : public Node, public ScoreRun {
public:
    /// Saves a run that is left half-way, whichever way the main root leaves play.
    explicit ScoreRunner(Clip& mainRoot);

    void updateCoins(const QString& result) override;
    void runBegun() override { runOpen_ = true; }
    void setnextolympiadtarget() override;
    void savescoreplay() override;
    void scoreplayClosed() override;
    void restartscoreplay() override;

    /// Praise at round counts, and the award when the target is reached.
    void checkformsg(int count);
    void scoreplayFinished();
    void splog(const QString& text) { log_(text); }
    const DebugLog& log() const { return log_; }

    /// The toppers of the topic, which nothing on the screen asks for yet.
    void getscoreplaytoppers();
    /// The result save, after which the toppers are shown again with their ranks.
    void ssavescoreplay();
    /// Moves the student's row up the toppers past every lower score; each row keeps its rank.
    void editranks();
    /// Exchanges two entries of a list; nothing when either index is -1.
    static void swapItems(const ListKey& list, int first, int second);

private:
    /// Ends the run with its count saved, once: after a slip, at the scoreboard's close, or on leaving play.
    void endRun();

    DebugLog log_;
    bool runOpen_ = false;
};

/// The target rule's reading of the registry.
scores::Standing standingNow();

} // namespace velmora
