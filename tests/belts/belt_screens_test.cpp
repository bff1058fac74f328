#include "belts/belt_bar.h"
#include "belts/belt_intro.h"
#include "belts/bonus_screen.h"
#include "belts/level_map.h"
#include "belts/level_path.h"
#include "contracts/main_screens.h"
#include "drive/stage_survey.h"
#include "platform/media/sound.h"
#include "play/level_play.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

using testing::ElementsAre;

/// The belt screens where the main root shows them: the level path and the belt's intro in topic play, the belt bar
/// over the topic list, and the bonus over a passed qualifier's level message.
class BeltScreens : public LevelPlay {
protected:
    /// Shows the level path again, for `level` and without the belt's intro, which would cover it.
    void showPath(int level) {
        key::clevel = level;
        key::beltlevel = 2;
        const ScreenHandle holder = mainScreen(Screen::levelmc);
        holder.jumpTo(1);
        holder.playFrom(2);
    }

    void enterPlay() {
        openTopics();
        chooseBelts();
        waitFor("stgplay_msg");
        forgetEvents();
        sound::stopAll();
        sound::takePlayed();
    }

    Clip& bar() {
        auto* found = dynamic_cast<Clip*>(key::main_base.node()->find("topic_belts_mc"));
        if (!found)
            throw std::runtime_error("the main root holds no belt bar");
        return *found;
    }
};

TEST(LevelMap, EveryThirdLevelFromTheFourthAndTheLastThreeCongratulateThoseOnThem) {
    QList<int> congratulated;
    for (int level = 1; level <= levelCount; ++level)
        if (level_map::congratulatesAt(level))
            congratulated << level;
    EXPECT_THAT(congratulated, ElementsAre(4, 7, 10, 13, 16, 19, 22, 25, 26, 27));
}

TEST_F(BeltScreens, ThePathBringsEveryLevelIntoReach) {
    enterPlay();
    for (int level = 1; level <= levelCount; ++level) {
        showPath(level);
        run(4500);
        for (const QString& control : {QString("level%1").arg(level), QString("stgplay_msg")})
            EXPECT_TRUE(canTap(control)) << control.toStdString() << " on level " << level;
        // The title, the coins and the menu buttons hold the top of the stage: no level may lie under them.
        const Node* path = mainScreen(Screen::levelmc).clip();
        for (int other = 1; other <= levelCount; ++other) {
            if (const Node* button = path->find(QString("stages/level%1").arg(other))) {
                EXPECT_GE(button->sceneBoundingRect().top(), level_map::titleBox.bottom())
                    << "level " << other << " on the path of level " << level;
            }
        }
        if (level % 3 == 2)
            shot(QString("path-%1").arg(level, 2, 10, QChar('0')));
    }
}

TEST_F(BeltScreens, OnlyTheFirstTapOnTheCurrentLevelStartsIt) {
    enterPlay();
    showPath(2);
    run(3000);
    for (const auto& [button, tag] : {std::pair{"level1", "Cleared"}, {"level3", "Locked"}}) {
        tap(button);
        EXPECT_TRUE(shows(tag));
    }
    run(2000);
    EXPECT_TRUE(mainScreen(Screen::levelmc).isOpen());
    EXPECT_FALSE(mainScreen(Screen::gameonmc).isOpen());
    EXPECT_THAT(takeEvents(), ElementsAre("levels_displayed", "levels_dispalyed", "level_selected", "level_selected"));

    driver().tap("level2");
    driver().tap("level2");
    EXPECT_THAT(events(), ElementsAre("level_selected", "level_selected"));
    run(1100);
    EXPECT_FALSE(mainScreen(Screen::levelmc).isOpen());
    EXPECT_TRUE(mainScreen(Screen::gameonmc).isOpen());
}

TEST_F(BeltScreens, TheIntroCentresItsBeltStrikesOnceAndCloses) {
    enterPlay();
    for (const auto& [belt, code, effect] :
         {std::tuple{"White", "wh", "karate_fx_1"}, {"Brown", "br", "karate_fx_2"}}) {
        key::curbelt = belt;
        auto& intro = dynamic_cast<Clip&>(*mainScreen(Screen::levelmc).clip()->find("npmc"));
        sound::takePlayed();
        intro.jumpTo(2);
        run(3000);
        EXPECT_EQ(get("playbeltpos"), code);
        EXPECT_EQ(textAt("name"), QString(belt) + " Belt");
        run(3500);
        EXPECT_TRUE(intro.isAt(1));
        EXPECT_THAT(sound::takePlayed(), ElementsAre(effect, "karate_loop"));
    }
}

/// The bonus over the level message of a passed White qualifier, whose Accept the bonus's last tap stands for.
class Bonus : public BeltScreens {
protected:
    void SetUp() override {
        passWhiteQualifier();
        proceedToLevelMessage();
        screen = dynamic_cast<bonusscreensmc_747*>(key::main_base.node()->find("msgmc/genmsg_mc/clip/bonusscreensmc"));
        ASSERT_TRUE(screen);
        levelBefore = key::clevel();
        key::totalcoins = QString("700");
        forgetRequests();
    }

    void acceptTwice() {
        waitFor("btn");
        run(3000);
        const QPointF spot = driver().control("btn").spot;
        driver().tap(spot);
        driver().tap(spot);
    }

    /// Pays the bonus for this many belts in a row, and then shows the challenge of the next rung.
    void expectPaid(int count, int bonus, int countAfter, const QString& next) {
        key::termbeltcounter = count;
        screen->givecoins();
        acceptTwice();
        EXPECT_EQ(textAt("bc_txt"), QString::number(bonus));
        run(4000);
        EXPECT_EQ(textAt("ins"), QString::number(700 + bonus));
        shot("bonus-paid");
        run(8000);
        EXPECT_TRUE(std::ranges::any_of(
            driver().texts(), [next](const auto& text) { return text.text == next && text.area.contains(400, 261); }));
        shot("bonus-challenge");
        acceptTwice();
        run(1000);
        EXPECT_EQ(key::totalcoins(), 700 + bonus);
        EXPECT_EQ(key::termbeltcounter(), countAfter);
        const auto saved = requests("update_velmora_coins.php");
        ASSERT_EQ(saved.size(), 1U);
        EXPECT_EQ(saved[0]["total_coins"], QString::number(700 + bonus));
        expectMessageGoneOn();
        // With the message goes the bonus screen, if it has not closed already.
        EXPECT_TRUE(!screen || screen->isAt(1));
    }

    /// The message has gone on to the next level, once.
    void expectMessageGoneOn() {
        EXPECT_EQ(key::clevel(), levelBefore + 1);
        EXPECT_FALSE(canTap("msgmc/genmsg_mc/clip/next_btn"));
    }

    Ref<bonusscreensmc_747> screen;
    int levelBefore = 0;
};

TEST_F(Bonus, IsPaidOnceAndTheLadderShowsTheNext) {
    expectPaid(1, 25'000, 1, "50000");
}

TEST_F(Bonus, TheTwelfthIsTheLadderTopAndStartsItAgain) {
    expectPaid(12, 2'000'000, 0, "25000");
}

TEST_F(Bonus, PastTheLadderNoneIsPaidAndTheMessageGoesOn) {
    key::termbeltcounter = 13;
    screen->givecoins();
    run(20'000);
    EXPECT_TRUE(requests("update_velmora_coins.php").empty());
    EXPECT_EQ(key::totalcoins(), 700);
    expectMessageGoneOn();
}

TEST_F(BeltScreens, TheBarNamesEachBeltAndItsMapStarsTheClearedLevels) {
    start();
    practise();
    auto& bar = dynamic_cast<topic_belts_mc_643&>(this->bar());
    bar.clevel = 5;
    bar.cleared = {0, 9, 1};
    bar.playFrom(2);
    run(5000);
    EXPECT_EQ(textAt("btitle"), "Orange Belt");
    shot("belt-bar");
    const std::tuple<int, QString, int> cases[] = {{0, "1 Levels\nachieved", 37},
                                                   {1, "2 Levels\nachieved", 170},
                                                   {2, "3 Levels", 84},
                                                   {8, "3 Levels\nlocked", 226}};
    for (const auto& [belt, levels, restingState] : cases) {
        tap(QString("bobj%1").arg(belt));
        run(300);
        EXPECT_EQ(textAt("levels"), levels);
        shot("belt-bar-tag");
        run(5000);
        EXPECT_EQ(driver().clip(QString(beltAt(belt).code) + "mc").state(), restingState);
    }
}

TEST_F(BeltScreens, ABeltsTagCoversNoOtherText) {
    start();
    practise();
    // Levels done, and the belt touched: beside the current belt's title, at both ends of the bar, and with no title.
    const std::pair<int, int> cases[] = {{5, 2}, {5, 3}, {5, 4}, {0, 0}, {0, 1}, {12, 5}, {23, 8}, {23, 7}, {24, 4}};
    for (const auto& [done, belt] : cases) {
        auto& bar = dynamic_cast<topic_belts_mc_643&>(this->bar());
        bar.jumpTo(1);
        bar.clevel = done;
        bar.playFrom(2);
        run(3000);
        tap(QString("bobj%1").arg(belt));
        run(300);
        const Node* tag = bar.find("belt_msg");
        ASSERT_NE(tag, nullptr);
        const QRectF tagArea = tag->mapRectToScene(tag->rect());
        EXPECT_TRUE(stageRect.contains(tagArea));
        for (const drive::Sighting& text : driver().texts()) {
            if (text.path.contains("belt_msg"))
                continue;
            EXPECT_FALSE(tagArea.intersects(text.area))
                << text.text.toStdString() << " under the tag of belt " << belt << " with " << done << " done";
        }
        run(2000);
    }
}

} // namespace
} // namespace velmora
