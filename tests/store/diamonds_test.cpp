#include "play/level_play.h"

#include "contracts/main_screens.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"
#include "store/diamonds.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// The main root's own diamond award and its ticker, on the real server.
class Diamonds : public MainModule {
protected:
    void SetUp() override { open(); }

    void open() {
        start();
        practise();
        animation = mainScreen(Screen::earndiamondsmc).clip();
        ticker = mainScreen(Screen::earndiamondsmc).child("recentDmndslist_mc").clip();
        ASSERT_TRUE(animation);
        ASSERT_TRUE(ticker);
        forgetRequests();
    }

    Ref<Clip> animation;
    Ref<Clip> ticker;
};

TEST_F(Diamonds, EachDiamondFliesIntoTheBalanceAndOnlyAPastHundredOffersTheWallet) {
    struct Award {
        const char* belt;
        int diamonds, before;
        bool walletOffered;
    };
    for (const Award& award : {Award{"White", 1, 99, false}, Award{"Black", 9, 92, true}}) {
        open();
        key::curbelt = award.belt;
        key::curdiamonds = award.diamonds;
        key::totaldiamonds = QString::number(award.before);
        key::scoreplay = false;
        key::backkeypos = "showtopics";
        animation->playFrom(2);
        run(100);
        EXPECT_EQ(key::backkeypos(), "earndiamonds");
        run(3500);
        EXPECT_EQ(textAt("urdimonds"), QString::number(award.before + 1)) << award.belt;
        run(award.diamonds * 1000 + 3000);
        EXPECT_EQ(key::diamondcounter(), award.diamonds);
        EXPECT_EQ(key::totaldiamonds(), award.before + award.diamonds);
        const auto saved = requests("update_diamonds.php");
        ASSERT_EQ(saved.size(), 1U) << award.belt;
        EXPECT_EQ(saved[0]["diamonds"], QString::number(award.diamonds));
        EXPECT_EQ(saved[0]["achtype"], award.belt);
        // The level message follows, as after any cleared level.
        EXPECT_TRUE(mainScreen(Screen::msgmc).child("genmsg_mc").isOpen()) << award.belt;
        EXPECT_EQ(mainScreen(Screen::walletmc).isOpen(), award.walletOffered) << award.belt;
        EXPECT_TRUE(animation->isAt(1));
    }
}

/// A run of score play, reached by taps on a topic whose first two levels are cleared.
class DiamondsInScorePlay : public LevelPlay {};

TEST_F(DiamondsInScorePlay, TheRunGoesOnUnderTheScoreboardWithNoLevelOrClock) {
    openTopics(2, "bm_target=50 sm_target=100 gm_target=200 bm_complexity=50 sm_complexity=4 gm_complexity=3");
    tap("topicbtnmc0");
    waitFor("nonstopplay_btnmc");
    tap("nonstopplay_btnmc");
    waitUntil([this] { return canAnswer(*this); }, "a run's first question");
    answerRight();
    answerRight();
    forgetRequests();

    // Nothing in the app awards diamonds yet: the award opens as an opener would open it.
    key::curdiamonds = 4;
    key::totaldiamonds = "50";
    mainScreen(Screen::earndiamondsmc).open();
    run(100);
    EXPECT_EQ(get("backkeypos"), "earndiamonds");
    waitUntil([] { return !mainScreen(Screen::earndiamondsmc).isOpen(); }, "the award's end", 15000);
    const auto saved = requests("update_diamonds.php");
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0]["achtype"], "scoreplay");
    EXPECT_EQ(get("totaldiamonds"), "54");
    // The scoreboard saves the run so far and sets the next target, counting again from nothing.
    EXPECT_EQ(requests("update_scoreplay.php").size(), 1U);
    EXPECT_EQ(get("cQ"), "0");
    EXPECT_FALSE(mainScreen(Screen::gameonmc).isOpen()) << "a run has no belt levels";
    EXPECT_EQ(get("timerstarted"), "no");
    EXPECT_EQ(get("backkeypos"), "showtopics");

    waitFor("spscores/close_btnmc/btn");
    tap("spscores/close_btnmc/btn");
    answerRight();
    EXPECT_EQ(get("cQ"), "1");
    // Past a qualifier's minute the run still waits for answers, with no time-up.
    run(70000);
    EXPECT_TRUE(canAnswer(*this));
    EXPECT_FALSE(shows("Not this time"));
    pressBack();
    waitFor("chapterbtnmc0");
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
