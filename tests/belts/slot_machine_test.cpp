#include "belts/keys.h"
#include "belts/slot_machine.h"
#include "belts/slot_rules.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "platform/media/sound.h"
#include "platform/random.h"
#include "play/level_play.h"
#include "registry/keys/belts.h"
#include "registry/keys/shell.h"
#include "ui/backdrop.h"

#include <QRegularExpression>

namespace velmora {
namespace {

using testing::ElementsAre;

/// The machine as real level play hosts it, in the first practice level of the first topic.
class SlotsInPlay : public LevelPlay {
protected:
    void SetUp() override {
        openTopics();
        bag_ = slots::Bag(key::slotsArrO().texts());
        chooseBelts();
        playCurrentLevel();
        pickCard();
        nextQuestion();
    }

    void nextQuestion() {
        waitUntil([this] { return canAnswer(*this); }, "a question");
        sound::takePlayed();
        forgetRequests();
    }

    /// Sets the app's chance so that the machine's next draw from its bag of outcomes is this one. The bag is
    /// followed here draw by draw, as the machine takes from it.
    void drawNext(const QString& outcome) {
        for (std::uint64_t seed = 1;; ++seed) {
            slots::Bag probe = bag_;
            Random trial(seed);
            if (probe.draw(trial) == outcome) {
                bag_ = probe;
                return void(chance() = Random(seed));
            }
        }
    }

    /// Answers rightly, with the reels set to stop on this outcome, or wrongly when it is empty.
    void spin(const QString& outcome) {
        if (outcome.isEmpty())
            return answerWrongly(*this);
        drawNext(outcome);
        answerRightly(*this);
    }

    static QString heard() { return sound::takePlayed().join(' ').remove("sounds/slot_").remove(".wav"); }

    /// What a spin does, a tenth of a second at a time: "ms what" for each sound, each lighting or putting out of
    /// the sparks over reels 2 and 3, and the opening of the win or lose message.
    QStringList timeline(int untilMs) {
        const Clip& machine = *mainScreen(Screen::mainmc).clip();
        QStringList events;
        std::map<QString, bool> lit;
        for (int ms = 100; ms <= untilMs; ms += 100) {
            run(100);
            QStringList now = heard().split(' ', Qt::SkipEmptyParts);
            now.removeAll("tap");
            for (const QString sparks : {"sparks2", "sparks3"}) {
                const bool on = !dynamic_cast<const Clip&>(*machine.find(sparks)).isAt(1);
                if (std::exchange(lit[sparks], on) != on)
                    now << (on ? "" : "-") + sparks;
            }
            for (const auto& [screen, name] :
                 {std::pair{Screen::win_msgs, "win_msgs"}, {Screen::lose_msgs, "lose_msgs"}})
                if (std::exchange(open_[name], mainScreen(screen).isOpen()) != open_[name] && open_[name])
                    now << name;
            // A losing spin ends on one of the five voices w01 to w05, and its message on one of the three life-lost
            // voices ll1 to ll3. Each report of the loss opens the message and plays a voice of its own, so the one
            // "llN" of a losing spin's timeline says that the loss was reported once.
            for (QString event : now)
                events << QString("%1 %2").arg(ms).arg(event.replace(QRegularExpression("^w0[1-5]$"), "w0N")
                                                           .replace(QRegularExpression("^ll[1-3]$"), "llN"));
        }
        return events;
    }

    bool coinsSaved() {
        return std::ranges::any_of(requests(),
                                   [](const auto& exchange) { return exchange.file() == "update_velmora_coins.php"; });
    }

    slots::Bag bag_{{}};
    std::map<QString, bool> open_;
};

TEST_F(SlotsInPlay, EachReelStartsACueAndStopsOnTimeAndTheSpinEndsInItsMessage) {
    // Reels start 1, 2 and 3 s after the answer. Their stop cues and their stops come later on a reel that may still
    // complete a win of specials, and sooner on a losing spin. The win and lose messages then play their own sounds.
    struct Case {
        QString outcome;
        QStringList timeline;
        QString coins;
    };
    const Case cases[] = {
        {"3_dif_cak",
         {"1800 fx_bonus_appear_1", "4000 fx_bonus_appear_2", "5500 fx_appear_3", "6500 small_win", "6500 win_msgs",
          "6900 smv3"},
         "3smallsmv"},
        {"3_sam_sp",
         {"1800 fx_bonus_appear_1", "2500 fx_reel_stop_drum_roll_special", "2500 sparks2", "4000 fx_bonus_appear_2",
          "5000 -sparks2", "5000 sparks3", "7500 fx_bonus_appear_3", "9000 big_win", "9000 -sparks3", "9000 win_msgs"},
         ""},
        {"",
         {"1800 rollend_clip", "2800 rollend_clip", "4000 rollend_clip", "4500 w0N", "4500 lose_msgs", "4900 llN"},
         "0big"},
    };
    for (const auto& [outcome, expected, coins] : cases) {
        spin(outcome);
        EXPECT_EQ(timeline(10'000), expected) << outcome.toStdString();
        if (!coins.isEmpty()) {
            EXPECT_EQ(key::curcoins.text() + key::wintype.text() + (outcome.isEmpty() ? "" : key::curAudio.text()),
                      coins);
        }
        EXPECT_EQ(coinsSaved(), !outcome.isEmpty()) << outcome.toStdString();
        if (outcome.isEmpty()) {
            shot("slot-lost-worked-answer");
            finishWorkedAnswer(*this);
        }
        nextQuestion();
    }
}

TEST_F(SlotsInPlay, LeavingDuringASpinStopsItsSoundsAndItsMessage) {
    spin("3_sam_sp");
    run(3200);
    shot("slot-spinning");
    pressBack();
    heard();
    run(20'000);
    EXPECT_EQ(heard(), "");
    EXPECT_FALSE(mainScreen(Screen::win_msgs).isOpen());
    EXPECT_FALSE(coinsSaved());
}

TEST_F(SlotsInPlay, EachSizeOfWinCountsToItsGainAndHandsBack) {
    // Only the small win's message has a voice of its own (see above). Three wins clear the practice level, so the
    // last hands back to the level's message.
    for (const auto& [outcome, size] : {std::pair{"3_sam_cak", "smallsp"}, {"3_dif_sp", "mid"}, {"3_sam_sp", "big"}}) {
        const int before = key::totalcoins();
        spin(outcome);
        waitUntil([] { return mainScreen(Screen::win_msgs).isOpen(); }, "the win message");
        heard();
        EXPECT_EQ(key::wintype.text(), size);
        EXPECT_EQ(key::totalcoins(), before + key::curgainedcoins());
        waitForText("+" + key::curgainedcoins.text());
        waitUntil([] { return !mainScreen(Screen::win_msgs).isOpen(); }, "the win message to hand back", 10'000);
        EXPECT_EQ(heard(), "") << size;
        EXPECT_FALSE(mainScreen(Screen::mainmc).clip()->isVisible());
        if (QString(size) != "big") {
            EXPECT_EQ(textAt("coinsslidemc/tc_txt"), key::totalcoins.text());
            waitForText(QString("%1 of 3").arg(key::curlevelScore() + 1));
            nextQuestion();
        }
    }
    waitFor("msgmc/genmsg_mc/clip/next_btn");
}

TEST_F(SlotsInPlay, TheBannerAsksForOneQuickSpinAndEachWinAsksForTheNextUntilTheLast) {
    // A passed qualifier leaves the free spins on; nothing opens the banner in this build.
    set("spinautoslots=yes totautospins=2");
    drawNext("3_sam_sp");
    mainScreen(Screen::autospinscreen).open();
    run(2900);
    EXPECT_EQ(textAt("tstxt"), "2");
    // The banner asks for a spin as it fades. In auto mode the ticks are 200 ms apart and the reels slide in 0.3, 0.3
    // and 0.5 s, with no cues or sparks, and every win is counted as a small one.
    EXPECT_EQ(timeline(1500),
              (QStringList{"900 rollend_clip", "1100 rollend_clip", "1500 small_win", "1500 win_msgs"}));
    EXPECT_FALSE(coinsSaved()) << "free spins save their coins once, at the end";
    drawNext("3_dif_cak");
    waitUntil([] { return !mainScreen(Screen::win_msgs).isOpen(); }, "the first free win to hand back");
    EXPECT_EQ(key::spinautocounter(), 1);
    EXPECT_TRUE(mainScreen(Screen::autospinscreen).isOpen());
    run(1000);
    EXPECT_EQ(textAt("sctxt") + " of " + textAt("tstxt"), "2 of 2") << "the spin that runs";
    waitUntil([] { return !mainScreen(Screen::autospinscreen).isOpen(); }, "the last free spin", 10'000);
    EXPECT_EQ(key::spinautocounter(), 2);
    EXPECT_FALSE(key::spinautoslots());
    EXPECT_TRUE(coinsSaved());
    waitFor("msgmc/genmsg_mc/clip/next_btn");
}

TEST_F(SlotsInPlay, LeavingWhileAFreeWinIsCountedAsksForNoFurtherSpin) {
    set("spinautoslots=yes totautospins=3");
    mainScreen(Screen::autospinscreen).open();
    waitUntil([] { return mainScreen(Screen::win_msgs).isOpen(); }, "the first free win");
    run(300);
    // The game menu's back arrow lies under the win message's veil, and the back key does not leave while a win
    // is counted.
    key::topic_exits->back_mClickedFn();
    heard();
    run(10'000);
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(key::spinautocounter(), 0);
    EXPECT_FALSE(mainScreen(Screen::autospinscreen).isOpen());
    EXPECT_FALSE(mainScreen(Screen::mainmc).clip()->isVisible());
}

TEST_F(SlotsInPlay, TheGameMenusPayTableFetchesTheListedPicturesEachTimeAndDropsALateList) {
    const ScreenHandle table = mainScreen(Screen::ptmc);
    const auto picturesFetched = [this] {
        forgetRequests();
        tap("mmore_btnmc/btn");
        waitFor("pt_btn");
        tap("pt_btn");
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
