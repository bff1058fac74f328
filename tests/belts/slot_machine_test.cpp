#include "belts/belt_screens.h"
#include "belts/keys.h"
#include "belts/slot_machine.h"
#include "ui/backdrop.h"

#include <QRegularExpression>

namespace velmora {
namespace {

using testing::ElementsAre;

class Slots : public BeltScreens {
protected:
    /// A machine whose every win is this outcome.
    maingamemc_837& machineOf(const QString& outcome) {
        key::slotsArrO = Fields{outcome};
        host->clear();
        host->add<ui::Backdrop>(ui::Night);
        auto& machine = host->add<maingamemc_837>();
        machine.show();
        return machine;
    }

    void expectReportAfter(int ms, const QString& report) {
        run(ms - 1);
        EXPECT_THAT(takeCalls(), ElementsAre());
        run(1);
        EXPECT_THAT(takeCalls(), ElementsAre(report));
    }

    static QString heard() { return sound::takePlayed().join(' ').remove("sounds/slot_").remove(".wav"); }

    /// What a spin does, a tenth of a second at a time: "ms what" for each sound, each report, and each lighting or
    /// putting out of the sparks over reels 2 and 3.
    QStringList timeline(const maingamemc_837& machine, int untilMs) {
        QStringList events;
        std::map<QString, bool> lit;
        for (int ms = 100; ms <= untilMs; ms += 100) {
            run(100);
            QStringList now = heard().split(' ', Qt::SkipEmptyParts) + takeCalls();
            for (const QString sparks : {"sparks2", "sparks3"}) {
                const bool on = !dynamic_cast<const Clip&>(*machine.find(sparks)).isAt(1);
                if (std::exchange(lit[sparks], on) != on)
                    now << (on ? "" : "-") + sparks;
            }
            // A losing spin ends on one of the five voices w01 to w05.
            for (const QString& event : now)
                events << QString("%1 %2").arg(ms).arg(event.contains(QRegularExpression("^w0[1-5]$")) ? "w0N" : event);
        }
        return events;
    }
};

TEST_F(Slots, ASpinRollsSoundsAndReportsOnce) {
    begin();
    machineOf("3_dif_cak").spinR();
    expectReportAfter(6500, "setcoins");
    EXPECT_EQ(heard(), "fx_bonus_appear_1 fx_bonus_appear_2 fx_appear_3 small_win");
    EXPECT_EQ(get("curcoins") + get("wintype") + get("curAudio"), "3smallsmv");

    auto& machine = machineOf("3_sam_sp");
    machine.spinR();
    expectReportAfter(9000, "setcoins");
    EXPECT_EQ(heard(), "fx_bonus_appear_1 fx_reel_stop_drum_roll_special fx_bonus_appear_2 fx_bonus_appear_3 big_win");

    machine.setstartPoint();
    machine.spinW();
    expectReportAfter(4500, "checkforlives");
    EXPECT_TRUE(heard().startsWith("rollend_clip rollend_clip rollend_clip w0"));
    EXPECT_EQ(get("curcoins") + get("wintype"), "0big");
    shot("slot-lost");

    set("spinautoslots=yes");
    machine.spinR();
    expectReportAfter(1100, "setcoins");
    EXPECT_EQ(heard(), "rollend_clip rollend_clip small_win");
}

TEST_F(Slots, EachReelStartsACueAndStopsOnTime) {
    begin();
    // Reels start 1, 2 and 3 s after the call. Their stop cues and their stops come later on a reel that may still
    // complete a win of specials, and sooner on a losing spin.
    const std::pair<QString, QStringList> cases[] = {
        {"3_dif_cak",
         {"1800 fx_bonus_appear_1", "4000 fx_bonus_appear_2", "5500 fx_appear_3", "6500 small_win", "6500 setcoins"}},
        {"3_sam_sp",
         {"1800 fx_bonus_appear_1", "2500 fx_reel_stop_drum_roll_special", "2500 sparks2", "4000 fx_bonus_appear_2",
          "5000 -sparks2", "5000 sparks3", "7500 fx_bonus_appear_3", "9000 big_win", "9000 setcoins", "9000 -sparks3"}},
        {"", {"1800 rollend_clip", "2800 rollend_clip", "4000 rollend_clip", "4500 w0N", "4500 checkforlives"}},
    };
    for (const auto& [outcome, expected] : cases) {
        auto& machine = machineOf(outcome.isEmpty() ? "3_dif_cak" : outcome);
        heard();
        outcome.isEmpty() ? machine.spinW() : machine.spinR();
        EXPECT_EQ(timeline(machine, 10'000), expected) << outcome.toStdString();
    }

    // In auto mode the ticks are 200 ms apart and the reels slide in 0.3, 0.3 and 0.5 s, with no cues or sparks.
    set("spinautoslots=yes");
    auto& machine = machineOf("3_sam_sp");
    heard();
    machine.spinR();
    EXPECT_EQ(timeline(machine, 3000),
              (QStringList{"500 rollend_clip", "700 rollend_clip", "1100 small_win", "1100 setcoins"}));
}

TEST_F(Slots, AMachinePutAwayDuringASpinReportsNothing) {
    begin();
    auto& machine = machineOf("3_sam_sp");
    machine.spinR();
    run(3200);
    shot("slot-spinning");
    machine.setstartPoint();
    heard();
    run(20'000);
    EXPECT_THAT(takeCalls(), ElementsAre());
    EXPECT_EQ(heard(), "");
}

TEST_F(Slots, EachSizeOfWinCountsToItsGainAndHandsBack) {
    begin();
    for (const QString size : {"small", "smallsp", "mid", "big"}) {
        set("curgainedcoins=2500 curAudio=tcks wintypeS=small wintype=" + size);
        mainScreen(Screen::win_msgs).jumpTo(2);
        waitForText("+2500");
        EXPECT_EQ(heard(), size == "small" ? "tcks" : "");
        run(2000);
        EXPECT_THAT(takeCalls(), ElementsAre("dncoins", "uptodatecoins", "slothide", "checkForLevelFinish"));
        EXPECT_FALSE(mainScreen(Screen::win_msgs).isOpen());
    }

    set("spinautoslots=yes");
    mainScreen(Screen::win_msgs).jumpTo(2);
    run(6000);
    EXPECT_THAT(takeCalls(), ElementsAre("dncoins", "uptodatecoins", "autospin"));

    mainScreen(Screen::win_msgs).jumpTo(2);
    run(1500);
    mainScreen(Screen::win_msgs).close();
    run(6000);
    EXPECT_THAT(takeCalls(), ElementsAre());
}

TEST_F(Slots, TheBannerAsksForOneSpinAndCountsTheRest) {
    begin();
    set("totautospins=4");
    mainScreen(Screen::autospinscreen).open();
    run(2900);
    EXPECT_EQ(textAt("tstxt"), "4");
    run(3100);
    mainScreen(Screen::autospinscreen).playFrom("cc");
    run(2000);
    EXPECT_THAT(takeCalls(), ElementsAre("startspinforauto"));
    EXPECT_EQ(textAt("sctxt") + " of " + textAt("tstxt"), "2 of 4");
}

TEST_F(Slots, ThePayTableFetchesTheListedPicturesEachTimeAndDropsALateList) {
    begin();
    const ScreenHandle table = mainScreen(Screen::ptmc);
    const auto picturesFetched = [this] {
        forgetRequests();
        mainScreen(Screen::ptmc).jumpTo(2);
        run(500);
        QStringList files;
        for (const auto& exchange : requests())
            if (exchange.file().endsWith(".jpg") && exchange.reply.ok)
                files << exchange.file();
        tap("ptmc/close_btnmc");
        return files;
    };
    EXPECT_THAT(picturesFetched(), ElementsAre("paytable_01.jpg", "paytable_02.jpg", "paytable_03.jpg"));
    replyWith("ptlist.xml", "<cdata><total>2</total><ptimg><v>../ptimgs/paytable_01.jpg</v><v>paytable_02.jpg</v>"
                            "<v>paytable_03.jpg</v></ptimg></cdata>");
    EXPECT_THAT(picturesFetched(), ElementsAre("paytable_02.jpg"));

    hold("ptlist.xml");
    picturesFetched();
    release("ptlist.xml");
    run(500);
    EXPECT_FALSE(table.isOpen());
}

} // namespace
} // namespace velmora
