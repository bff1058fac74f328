/*
 * Lets a test run one screen in the real main module while a recorder stands where level play
 * would be. ListeningPlay registers itself under the keys through which screens reach level play,
 * and writes the names of the methods they call into one list. A test calls begin() first, adds
 * its screen to the host, and compares takeCalls() with the calls it expects, in order.
 */
#pragma once

#include "contracts/level_play.h"
#include "contracts/level_screens.h"
#include "navigation/main_module.h"
#include "platform/media/sound.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

/// Takes level play's place, holds the screen under test, and notes what it is asked.
struct ListeningPlay final : Clip,
                             SlotHost,
                             LevelEnd,
                             LevelScreenHolder,
                             LevelClearedPanel,
                             GameMenu,
                             TopicExits,
                             AnswerFlow,
                             LevelSaves,
                             LevelSetup {
    ListeningPlay() {
        at(1, [this] { calls << "closed"; });
        label("showbtns", 2);
        stopAt(2, [this] { calls << "showbtns"; });
        // These assignments replace whatever start() put under the keys, which is why begin() adds
        // the listener only after starting the module.
        key::slot_host = this;
        key::level_end = this;
        key::levelclip = this;
        key::level_cleared_panel = this;
        key::game_menu = this;
        key::topic_exits = this;
        key::answer_flow = this;
        key::level_saves = this;
        key::level_setup = this;
    }

    void setcoins() override { calls << __func__; }
    void checkforlives() override { calls << __func__; }
    void dncoins() override { calls << __func__; }
    void uptodatecoins() override { calls << __func__; }
    void slothide() override { calls << __func__; }
    void checkForLevelFinish() override { calls << __func__; }
    void uplevel() override { calls << __func__; }
    void levelgained() override { calls << __func__; }
    void levelfailed() override { calls << __func__; }
    void startAutoSpin() override { calls << __func__; }
    void startnextLevel() override { calls << __func__; }
    void autospin() override { calls << __func__; }
    void startspinforauto() override { calls << __func__; }
    void addbonuscoins() override { calls << __func__; }
    void sixbeltscomplete() override { calls << __func__; }
    void getLevels() override { calls << __func__; }
    // Leaves no record, like the other empty overrides here, so a test that compares the whole
    // list does not see these calls.
    void getScoresFromPhp(Owner&) override {}
    // Notes the argument too: a result of "5" is listed as "updateCoins:5". The inner parentheses
    // make a QString first, since two character arrays cannot be added.
    void updateCoins(const QString& result) override { calls << __func__ + (":" + result); }
    void checkforlivesafterans() override { calls << __func__; }
    void sltlog(const QString&) override {}
    void setslotcentre() override {}
    void upgq() override { calls << __func__; }
    void savecoins() override { calls << __func__; }
    void updateDiamonds(const QString&) override {}
    void beltcomplete() override { calls << __func__; }
    void nextClickedFn() override { calls << __func__; }
    void congratulatepeople() override { calls << __func__; }
    void acceptClicked() override { calls << __func__; }
    // Being const, this cannot append to calls; it gives a fixed yes and leaves no trace in the
    // list.
    bool showcert() const override { return true; }
    void exitadvisor() override { calls << __func__; }
    void exithelp() override { calls << __func__; }
    void showfeedback() override { calls << __func__; }
    void hidefeedback() override { calls << __func__; }
    void ratethisappFn() override { calls << __func__; }
    void showwalletforredeem() override { calls << __func__; }
    void updatelives() override { calls << __func__; }
    void back_mClickedFn() override { calls << __func__; }
    void clearcurrenttopicngototopics() override { calls << __func__; }
    void taskreached() override { calls << __func__; }

    QStringList calls;
};

/// The main module, with level play replaced by a listener.
class BeltScreens : public MainModule {
protected:
    void begin(const QString& settings = {}) {
        start(settings);
        host = driver().stage().root().add<ListeningPlay>();
        // Start-up and the listener's own construction may already have left calls, events and
        // sounds; clearing them here makes a test's first comparison cover its own actions only.
        takeCalls();
        shell->events.clear();
        sound::stopAll();
        sound::takePlayed();
    }

    // Hands over the list and leaves it empty, so two checks in a row never see the same call
    // twice.
    QStringList takeCalls() { return std::exchange(host->calls, {}); }

    Ref<ListeningPlay> host;
};

} // namespace velmora
