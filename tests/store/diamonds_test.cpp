#include "contracts/level_play.h"
#include "contracts/score_screens.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"
#include "store/diamonds.h"
#include "support/journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// Takes the place of level play and score play, adds an award as they do, and notes what it is asked.
struct ListeningPlay final : Node, LevelSaves, LevelEnd, GameMenu, Scoreboard {
    ListeningPlay() {
        key::level_saves = this;
        key::level_end = this;
        key::game_menu = this;
        key::spscores = this;
    }

    void updateDiamonds(const QString& achtype) override {
        key::totaldiamonds += key::curdiamonds.number();
        calls << "updateDiamonds " + achtype;
    }
    void uplevel() override { calls << __func__; }
    void showwalletforredeem() override { calls << __func__; }
    void updateylevel() override { calls << __func__; }
    void savecoins() override {}
    void beltcomplete() override {}
    void levelgained() override {}
    void levelfailed() override {}
    void startAutoSpin() override {}
    void startnextLevel() override {}
    void autospin() override {}
    void startspinforauto() override {}
    void addbonuscoins() override {}
    void sixbeltscomplete() override {}
    void exitadvisor() override {}
    void exithelp() override {}
    void showfeedback() override {}
    void hidefeedback() override {}
    void ratethisappFn() override {}
    void updatelives() override {}
    void showScore(int) override {}

    QStringList calls;
};

class Diamonds : public Journey {
protected:
    void SetUp() override {
        Node& stage = launchBare();
        play = stage.add<ListeningPlay>();
        animation = stage.add<dimonds_earn_mc_127>();
        ticker = stage.add<recentDmndslist_mc_626>();
    }

    Ref<ListeningPlay> play;
    Ref<dimonds_earn_mc_127> animation;
    Ref<recentDmndslist_mc_626> ticker;
};

TEST_F(Diamonds, EachDiamondFliesIntoTheBalanceAndOnlyAPastHundredOffersTheWallet) {
    struct Award {
        const char* belt;
        int diamonds, before;
        bool scorePlay;
        QStringList calls;
    };
    for (const Award& award :
         {Award{"White", 1, 99, false, {"updateDiamonds White", "uplevel"}},
          Award{"Black", 9, 92, false, {"updateDiamonds Black", "uplevel", "showwalletforredeem"}},
          Award{"Green", 4, 97, true, {"updateDiamonds scoreplay", "updateylevel", "showwalletforredeem"}}}) {
        key::curbelt = award.belt;
        key::curdiamonds = award.diamonds;
        key::totaldiamonds = QString::number(award.before);
        key::scoreplay = award.scorePlay;
        key::backkeypos = "showtopics";
        animation->playFrom(2);
        run(3600);
        EXPECT_EQ(key::backkeypos(), "earndiamonds");
        EXPECT_EQ(textAt("urdimonds"), QString::number(award.before + 1)) << award.belt;
        run(award.diamonds * 1000 + 3000);
        EXPECT_EQ(key::diamondcounter(), award.diamonds);
        EXPECT_EQ(key::totaldiamonds(), award.before + award.diamonds);
        EXPECT_EQ(std::exchange(play->calls, {}), award.calls) << award.belt;
        EXPECT_TRUE(animation->isAt(1));
    }
}

TEST_F(Diamonds, TheTickerWaitsUntilItIsFedAndThenGoesRound) {
    key::rdloaded = "no";
    ticker->jumpTo(1);
    run(1000);
    EXPECT_TRUE(ticker->isAt(1));

    key::rdloaded = "yes";
    key::rd_total = "3";
    key::rd_nameArr = Fields{"Asha", "Ravi", "Meera"};
    key::rd_diamArr = Fields{"9", "4", "2"};
    key::rd_distArr = Fields{"Black Belt", "Green Belt", "Yellow Belt"};
    key::rd_schoArr = Fields{"Sunrise School", "Lotus School", "Hill School"};
    ticker->jumpTo(1);
    QStringList names;
    for (int entry = 0; entry < 5; ++entry) {
        run(1500);
        names << textAt("membr");
        run(172 * 1000 / Clip::statesPerSecond - 1500);
    }
    EXPECT_THAT(names, ElementsAre("Asha", "Ravi", "Meera", "Asha", "Ravi"));
}

} // namespace
} // namespace velmora
