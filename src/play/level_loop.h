#pragma once

#include "contracts/debug_log.h"
#include "contracts/level_play.h"
#include "play/level_saves.h"
#include "play/play_hud.h"

namespace velmora {

/// The main root's level play: it counts each answer, runs the slot machine and the worked answer, ends levels, and
/// takes the student out of a topic. Whichever way play is left, it ends what play started.
class LevelLoop final : public Node, public AnswerFlow, public SlotHost, public LevelEnd, public TopicExits {
public:
    LevelLoop(Clip& mainRoot, LevelProgressSaves& saves);

    void updateCoins(const QString& result) override;
    void checkforlivesafterans() override;
    void upgq() override;
    void sltlog(const QString& text) override { sltlog_(text); }
    void setslotcentre() override;

    void setcoins() override;
    void checkforlives() override;
    void dncoins() override;
    void uptodatecoins() override;
    void slothide() override;
    void checkForLevelFinish() override;

    void uplevel() override;
    void levelgained() override;
    void levelfailed() override;
    void startAutoSpin() override;
    void startnextLevel() override;
    void autospin() override;
    void startspinforauto() override;
    void addbonuscoins() override;
    void sixbeltscomplete() override {}

    void back_mClickedFn() override;
    void clearcurrenttopicngototopics() override;
    void taskreached() override;

    // What the level screens ask of the host.
    void showcountdown();
    /// The qualifier's time is up: passed or failed.
    void LevelFinish();
    void closeGameMenu();
    void asktoSolverPlay();
    void gotonextq();
    void showlevelmsg();
    void slotshow();
    /// The lives counter of the game menu, which never runs out.
    void showLives();
    void addconggoldbars(int coins);
    void gameon();
    /// Clears the figures of the level before it begins.
    void prepareFigures();

    void setHud(PlayHud& hud) { hud_ = &hud; }

private:
    void nextLevelWithoutMessage();
    void handOverAfterLoss();
    void getTotAutoSpins();
    void savecontestinfo(const QString& status);
    void showPracticeCount(int shown);
    void showStreaks(bool shown);
    void endPlay();

    LevelProgressSaves& saves_;
    Ref<PlayHud> hud_;
    /// Lasts for one topic's play.
    Owner play_;
    Job nextQuestion_;
    bool fqanswered = false;
    DebugLog sltlog_;
    DebugLog tlog;
};

} // namespace velmora
