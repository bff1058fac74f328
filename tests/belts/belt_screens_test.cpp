#include "belts/belt_screens.h"

#include "belts/belt_bar.h"
#include "belts/belt_intro.h"
#include "belts/bonus_screen.h"
#include "belts/level_map.h"
#include "belts/level_path.h"

namespace velmora {
namespace {

using testing::ElementsAre;

TEST_F(BeltScreens, ThePathBringsEveryLevelIntoReach) {
    begin();
    QList<int> congratulated;
    for (int level = 1; level <= levelCount; ++level) {
        key::clevel = level;
        host->clear();
        host->add<path_levelscreen_mc_279>();
        run(4500);
        for (const QString& control : {QString("level%1").arg(level), QString("stgplay_msg")})
            EXPECT_TRUE(canTap(control)) << control.toStdString() << " on level " << level;
        // The title, the coins and the menu buttons hold the top of the stage: no level may lie under them.
        for (int other = 1; other <= levelCount; ++other) {
            if (const Node* button = host->find(QString("stages/level%1").arg(other))) {
                EXPECT_GE(button->sceneBoundingRect().top(), level_map::titleBox.bottom())
                    << "level " << other << " on the path of level " << level;
            }
        }
        if (takeCalls().contains("congratulatepeople"))
            congratulated << level;
        if (level % 3 == 2)
            shot(QString("path-%1").arg(level, 2, 10, QChar('0')));
    }
    EXPECT_THAT(congratulated, ElementsAre(4, 7, 10, 13, 16, 19, 22, 25, 26, 27));
}

TEST_F(BeltScreens, OnlyTheFirstTapOnTheCurrentLevelStartsIt) {
    begin();
    key::clevel = 2;
    host->add<path_levelscreen_mc_279>();
    run(3000);
    for (const auto& [button, tag] : {std::pair{"level1", "Cleared"}, {"level3", "Locked"}}) {
        tap(button);
        EXPECT_TRUE(shows(tag));
    }
    run(2000);
    EXPECT_THAT(takeCalls(), ElementsAre());
    EXPECT_THAT(std::exchange(shell->events, {}),
                ElementsAre("levels_displayed", "levels_dispalyed", "level_selected", "level_selected"));

    driver().tap("level2");
    driver().tap("level2");
    EXPECT_THAT(shell->events, ElementsAre("level_selected", "level_selected"));
    run(1100);
    EXPECT_THAT(takeCalls(), ElementsAre("closed"));
}

TEST_F(BeltScreens, TheIntroCentresItsBeltStrikesOnceAndCloses) {
    begin();
    auto& intro = host->add<nowPlyngBelt_mc_265>();
    for (const auto& [belt, code, effect] :
         {std::tuple{"White", "wh", "karate_fx_1"}, {"Brown", "br", "karate_fx_2"}}) {
        key::curbelt = belt;
        intro.jumpTo(2);
        run(3000);
        EXPECT_EQ(get("playbeltpos"), code);
        EXPECT_EQ(textAt("name"), QString(belt) + " Belt");
        run(3500);
        EXPECT_TRUE(intro.isAt(1));
        EXPECT_THAT(sound::takePlayed(), ElementsAre(effect, "karate_loop"));
    }
}

TEST_F(BeltScreens, ABonusIsPaidOnceAndTheLadderShowsTheNext) {
    begin();
    auto& screen = host->add<bonusscreensmc_747>();
    const auto acceptTwice = [this] {
        waitFor("btn");
        run(3000);
        const QPointF spot = driver().control("btn").spot;
        driver().tap(spot);
        driver().tap(spot);
    };
    for (const auto& [count, bonus, countAfter, next] :
         {std::tuple{1, 25'000, 1, "50000"}, {12, 2'000'000, 0, "25000"}}) {
        key::termbeltcounter = count;
        key::totalcoins = QString("700");
        screen.givecoins();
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
        EXPECT_THAT(takeCalls(), ElementsAre("addbonuscoins", "acceptClicked"));
        EXPECT_TRUE(screen.isAt(1));
    }

    key::termbeltcounter = 13;
    screen.givecoins();
    run(20'000);
    EXPECT_THAT(takeCalls(), ElementsAre("acceptClicked"));
}

TEST_F(BeltScreens, TheBarNamesEachBeltAndItsMapStarsTheClearedLevels) {
    begin();
    auto& bar = host->add<topic_belts_mc_643>();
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
    begin();
    // Levels done, and the belt touched: beside the current belt's title, at both ends of the bar, and with no title.
    const std::pair<int, int> cases[] = {{5, 2}, {5, 3}, {5, 4}, {0, 0}, {0, 1}, {12, 5}, {23, 8}, {23, 7}, {24, 4}};
    for (const auto& [done, belt] : cases) {
        host->clear();
        auto& bar = host->add<topic_belts_mc_643>();
        bar.clevel = done;
        bar.playFrom(2);
        run(3000);
        tap(QString("bobj%1").arg(belt));
        run(300);
        const Node* tag = host->find("belt_msg");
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
