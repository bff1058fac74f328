/*
 * Runs single level widgets on a bare stage, without signing in or playing. Each test adds a
 * widget, lets the app's time pass in measured steps and reads the text or bar width it has
 * reached, so the checks depend on the widgets' timing.
 */
#include "platform/display/text.h"
#include "play/level_widgets.h"
#include "registry/keys/play.h"
#include "support/journey.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class LevelWidgets : public Journey {
protected:
    void SetUp() override { stage = &launchBare(); }

    Node* stage = nullptr;
};

TEST_F(LevelWidgets, TheCountersCountByTwosToTheExactFiguresAndThenHandOn) {
    for (const auto& [total, right, totals] :
         {std::tuple{5, 3, QStringList{"2", "4", "5"}}, {0, 0, QStringList{"0"}}}) {
        key::qvc = total;
        key::curlevelScore = right;
        bool handedOn = false;
        auto& counter = stage->add<questins_attmpt_corrct_mc>(key::qvc, key::curlevelScore, [&] { handedOn = true; });
        // Passes the states that come before the counting, so that the samples below start with
        // its first figure.
        run(61 * 1000 / Clip::statesPerSecond);
        QStringList shown;
        // On an empty list value(-1) gives an empty string, so even a total of 0 is sampled once.
        // Four samples are the limit should the total never show.
        for (int tick = 0; tick < 4 && shown.value(shown.size() - 1) != QString::number(total); ++tick) {
            run(50);
            shown << textAt("total_txt");
        }
        EXPECT_EQ(shown, totals);
        waitUntil([&] { return handedOn; }, "the counter to hand on", 10'000);
        EXPECT_EQ(textAt("answered_txt"), QString::number(right));
        // The callback refers to this pass's handedOn, so the counter goes before that variable
        // does.
        counter.remove();
    }
}

TEST_F(LevelWidgets, TheBlinkRunsOverItsSegmentUntilKilledAndThenRestsAtItsEnd) {
    key::curbeltcc = QString::number(0xFFFF00);
    auto& chart = stage->add<chart_blinkanim_77>(QRectF(264, 72, 272, 20));
    auto& bar = *dynamic_cast<BeltChart*>(chart.find("cbart"));
    chart.playFrom("b_3_2");
    run(10);
    EXPECT_NEAR(bar.width(), 90, 5);
    run(2900);
    EXPECT_GE(bar.width(), 90);
    EXPECT_LE(bar.width(), 180);
    // After the kill the bar must settle at its segment's end, 180, and the second wait shows that
    // it does not start again.
    chart.kill("b_3_2");
    run(2000);
    EXPECT_DOUBLE_EQ(bar.width(), 180);
    run(2000);
    EXPECT_DOUBLE_EQ(bar.width(), 180);
}

TEST_F(LevelWidgets, TheFillPaintsItsSegmentAndGrowsOnlyWhenToldTo) {
    auto& chart = stage->add<chart_fillanim_742>(QRectF(264, 72, 272, 20));
    auto& bar = *dynamic_cast<BeltChart*>(chart.find("cbart"));
    // Jumping to the label only rests at the segment's start, 180; the label ending in go grows it
    // to the full 272.
    chart.jumpTo("b_3_3");
    run(1500);
    EXPECT_DOUBLE_EQ(bar.width(), 180);
    chart.playFrom("b_3_3_go");
    run(1500);
    EXPECT_DOUBLE_EQ(bar.width(), 272);
    EXPECT_EQ(chart.state(), 133);
}

} // namespace
} // namespace velmora
