/*
 * Shows a win from its celebration to the return to level play. Reaching state 2 builds the layer
 * and then plays the celebration that matches `wintype`; at its cue that clip calls back into
 * `addC`, which counts the coins up. From there the steps chain through their tweens: the halo
 * fades, `flyAway` sends the score off, and `handBack` closes the clip and calls the host. The
 * timers and tweens of this chain belong to the layer `open_`.
 */
#include "belts/win_messages.h"

#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/sound_library.h"
#include "registry/keys/belts.h"
#include "ui/kit.h"

namespace velmora {
namespace {

constexpr QRectF countBox{280, 392, 240, 70};

struct Celebration {
    const char* child;
    const char* wintype;
    /// The states at which the count-up starts and at which the celebration rests.
    int cue, stop;
    const char* words;
    QColor colour;
    /// What cheers on both sides of the machine, and what is thrown about.
    const char *cheering, *thrown;
    int confetti;
};

/// The first row for a size of win is the one played.
constexpr Celebration celebrations[] = {
    {"sm_win", "small", 32, 32, "Yippee!", ui::green, "clapping-hands", "coin", 0},
    {"sm_spwin", "smallsp", 65, 65, "Three of a kind!", ui::orange, "face-savoring-food", "star", 30},
    {"sm_spwin1", "smallsp", 40, 40, "Party on!", ui::blue, "balloon", "star", 30},
    {"mid_win", "mid", 39, 70, "Party time!", ui::blue, "party-popper", "coin", 60},
    {"big_win", "big", 35, 60, "It's a celebration!", ui::violet, "trophy", "gem-stone", 130},
};

/// Plays one row of the table from state 2.
class yippee_smwin_883 : public Clip {
public:
    yippee_smwin_883(const Celebration& row, const Action& addC) {
        // Holding `row` by reference is sound because the rows live in a constant table that
        // outlasts the clips.
        during(2, row.stop, [&row](Layer& layer) { build(layer, row); });
        if (QString(row.wintype) == "small")
            at(13, [] { key::sound_library->playmusic(); });
        at(row.cue, addC);
        stopAt(row.stop);
    }

private:
    static void build(Layer& layer, const Celebration& row) {
        auto& banner = layer.add<ui::Ribbon>(row.words, row.colour, QRectF(240, 72, 320, 62));
        banner.label.setStyle(ui::title(30, ui::white));
        ui::popIn(banner);
        for (const double x : {76.0, 740.0}) {
            auto& cheering = layer.add<Picture>(row.cheering, around({x, 330}, 96, 96));
            ui::popIn(cheering, 150);
            ui::bob(cheering, 6, 22);
            // Thrown bursts come every 400 ms up to ten times the confetti count: 130 gives four
            // on each side, at 0, 400, 800 and 1200 ms. A count of 0 still gives one.
            for (int delay = 0; delay <= row.confetti * 10; delay += 400)
                layer.after(delay, [&layer, &row, x] { ui::burst(layer, row.thrown, {x, 220}, 7, 130); });
        }
        if (row.confetti > 0)
            ui::confetti(ui::behind(banner), row.confetti);
    }
};

} // namespace

win_messages_mc_882::win_messages_mc_882(maingamemc_837& machine)
    : machine_(machine), open_(during(2, 2, [this](Layer& layer) { build(layer); })) {
    // `setwin` looks up a child that `build` adds, so it has to run once the layer of state 2
    // stands.
    stopAt(2, [this] {
        enterBackPosition("winmsgs");
        setwin();
    });
}

void win_messages_mc_882::build(Layer& layer) {
    // The question rests, dimmed and out of reach, while the win is counted.
    ui::fadeIn(layer.add<ui::Scrim>(), 200);
    // Every row gets its clip here, but they wait until `setwin` plays one of them.
    for (const Celebration& row : celebrations)
        layer.addNamed<yippee_smwin_883>(row.child, row, [this] { addC(); });
    dmc = layer.addNamed<ui::Panel>("dmc", countBox.adjusted(-9, -7, 9, 7), QColor(255, 255, 255, 70), 42);
    score = layer.addNamed<ui::Panel>("score", countBox, ui::gold, 35, 6);
    score->add<ui::Badge>("coin", QRectF(10, 8, 48, 48), ui::paper);
    ins = score->addNamed<Text>("ins", "+0", QRectF(60, 4, 166, 56), ui::title(36));
    ui::popIn(*dmc);
    ui::popIn(*score);
}

void win_messages_mc_882::setwin() {
    const auto* row = std::ranges::find_if(celebrations, [](const auto& row) { return key::wintype == row.wintype; });
    // A win type without a row falls back to the first celebration. The cast relies on each row's
    // child being a clip, as `build` makes them.
    celebration_ = static_cast<Clip*>(find((row == std::end(celebrations) ? celebrations : row)->child));
    celebration_->playFrom(2);
}

void win_messages_mc_882::addC() {
    const auto counts = std::make_shared<std::vector<int>>(slots::countUp(key::curgainedcoins(), key::wintypeS()));
    // Reversed so that `pop_back` hands the numbers out in rising order. The list is shared
    // because the callback consumes it from tick to tick.
    std::ranges::reverse(*counts);
    // Ends a count that is still running, so two never write to `ins` at once.
    counting_.cancel();
    counting_ = open_.every(30, [this, counts] {
        ins->setText("+" + QString::number(counts->back()));
        counts->pop_back();
        if (!counts->empty())
            return;
        // The list is empty now, and another tick would read its missing last number.
        counting_.cancel();
        open_.tween(*dmc, {.alpha = 0, .ms = 200, .done = [this] { flyAway(); }});
    });
}

void win_messages_mc_882::flyAway() {
    open_.tween(*celebration_, {.alpha = 0, .ms = 200});
    open_.tween(*score, {.x = score->x() + 27, .ms = 1000});
    // Position and opacity run as separate tweens on the same node. The fade carries the call to
    // `handBack` and lasts as long as the climb, so the score has arrived by then.
    open_.tween(*score, {.y = score->y() - 335, .ms = 1500});
    // The gain has to stay readable on its way, so it fades late.
    open_.tween(*score, {.alpha = 0, .ms = 1500, .ease = ease::strongIn, .done = [this] { handBack(); }});
}

void win_messages_mc_882::handBack() {
    jumpTo(1);
    machine_.exitspboxes();
    mainScreen(Screen::glow_rings).open();
    key::slot_host->dncoins();
    key::slot_host->uptodatecoins();
    // With automatic spins the next one follows at once, so the machine is not hidden and the
    // level finish is not checked here.
    if (key::spinautoslots())
        return key::level_end->autospin();
    key::slot_host->slothide();
    key::slot_host->checkForLevelFinish();
}

} // namespace velmora
