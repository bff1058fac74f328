/*
 * Runs two cards in turn as states of one clip: the first pays a bonus, the second shows the next
 * amount to play for. givecoins enters at state 2 only when a bonus is due, and the clip then
 * holds at state 5 for the first card and at state 10 for the second. Accepting the first card
 * starts the counting clip, whose end pays the coins and leads on to the second. Accepting that
 * one gives control back to the level-cleared panel and returns the clip to state 1.
 */
#include "belts/bonus_screen.h"

#include "belts/bonus_ladder.h"
#include "contracts/level_play.h"
#include "contracts/level_screens.h"
#include "contracts/shell_root.h"
#include "platform/media/sound.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {
namespace {

// Ten states before the button comes at 55, so the reveal has begun before the player can accept.
constexpr int revealState = 45;
constexpr double rungHeight = 70;
// With the ladder at y = firstRungShown + rungHeight * k, rung k lies in the middle of the window.
// For k = 2 that is 942 + 140 = 1082, which cancels the offset addLadder gives that rung.
constexpr double firstRungShown = 942;

/// A card that drops in, has something to reveal at state 45, and then offers its one button.
class getbonus_scrn_mc_748 : public Clip {
public:
    // In the card's own coordinates, between the heading, which ends at 94, and the button, which
    // begins at 306.
    static constexpr QRectF room{40, 100, 380, 190};

    getbonus_scrn_mc_748(const QString& picture, const QString& heading, int lastState)
        : mnpanel(addNamed<ui::Panel>("mnpanel", QRectF(170, 66, 460, 390), ui::paper, 26, 6)) {
        ui::bob(mnpanel.add<ui::Badge>(picture, around({230, 0}, 96, 96)), 4);
        mnpanel.addNamed<Text>("title", heading, QRectF(20, 52, 420, 42), ui::title(28));
        ui::slideIn(mnpanel, {0, -500}, 800);
        at(1, [this] { play(); });
        at(55, [this] {
            auto& btn = mnpanel.add<ui::Button>("btn", "Accept", QRectF(120, 306, 220, 60));
            ui::popIn(btn);
            // Only the first tap counts, since a second accept would start the count again and pay
            // twice. `accept` is read at the tap, so the owner can set it after building the card,
            // but must do so before state 55.
            btn.onFirstTap([this, &btn] {
                ui::fadeOut(btn);
                accept();
            });
        });
        stopAt(lastState);
    }

    ui::Panel& mnpanel;
    Action accept;
};

/// Counts the balance up by the bonus, from state 2. Its confetti and coins pass behind `card`, the bonus's card.
class inmc_754 : public Clip {
public:
    inmc_754(int bonus, Node& card, Action animFinished) : card_(card) {
        during(2, onward, [this, bonus](Layer& layer) {
            auto& score = layer.addNamed<ui::Pill>("score", "coin", "", QRectF(270, 368, 260, 64), ui::violet);
            score.label.setObjectName("ins");
            score.label.setStyle(ui::title(32, ui::white));
            score.label.setText(QString::number(key::totalcoins()));
            ui::popIn(score);
            // The clip waits here while the count runs, and the end of count() sets it playing
            // again.
            stopAt(13, [this, &layer, &ins = score.label, bonus] { count(layer, ins, bonus); });
            at(14, [this, &score] {
                sound::play("bonus_paid");
                ui::confetti(ui::behind(card_));
                ui::pulse(score, 5);
            });
        });
        stopAt(100, [animFinished = std::move(animFinished)] {
            key::tarvin->attrack("bonus_coins_added");
            animFinished();
        });
    }

private:
    void count(Layer& layer, Text& ins, int bonus) {
        constexpr int ticks = 50;
        sound::play(layer, "bonus_counting");
        for (int tick = 1; tick <= ticks; ++tick) {
            // The whole-number division comes first, so each tick adds the same step: a bonus of
            // 500 adds 10 a tick and reaches 500 at tick 50. totalcoins must still hold the old
            // balance here, or the bonus would be shown twice.
            layer.after(50 * tick, [this, &ins, tick, added = bonus / ticks * tick] {
                ins.setText(QString::number(qint64{key::totalcoins()} + added));
                // True at ticks 1, 11, 21, 31 and 41, which gives five bursts over the 2.5
                // seconds.
                if (tick % 10 == 1)
                    ui::burst(ui::behind(card_), "coin", stageRect.center(), 8, 300);
            });
        }
        layer.after(50 * ticks, [this] { play(); });
    }

    Node& card_;
};

/// The ladder behind a window that frames one rung. It repeats, as the bonuses do.
Node& addLadder(Node& card) {
    auto& window = card.add<ui::Panel>(getbonus_scrn_mc_748::room, ui::tint, 18);
    window.maskToBox(18);
    const QPointF middle = window.rect().center();
    window.add<ui::Panel>(around(middle, 360, rungHeight - 6), ui::gold, 18);
    auto& ladder = window.addNamed("challenge_amount", QRectF(0, -rungHeight, 0, 0));
    // Rungs below 0 give the window something to show while the ladder rolls up to its target.
    // Adding 2 * rungCount keeps the index from going negative: rung -1 shows the last amount, and
    // rung rungCount shows the first again.
    for (int rung = -rungCount - 4; rung <= rungCount; ++rung)
        ladder.add<Text>(QString::number(bonusLadder[(rung + 2 * rungCount) % rungCount]),
                         around(middle - QPointF(0, firstRungShown + rungHeight * rung), 340, 46), ui::title(34));
    return ladder;
}

void dropAway(Layer& layer, Node& panel, Action done = {}) {
    layer.tween(panel, {.y = 1000, .ms = 300, .ease = ease::strongIn, .done = std::move(done)});
}

} // namespace

bonusscreensmc_747::bonusscreensmc_747() {
    // Spans both cards, so the backdrop stays in place between them.
    during(2, 10, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.addNamed<ui::Rays>("speeddiplay");
    });
    label("give", 2);
    at("give", [this] {
        // Read before the reset below, which would otherwise lose the top rung's bonus.
        bonuscoins = bonusFor(key::termbeltcounter());
        if (key::termbeltcounter() == rungCount)
            key::termbeltcounter = 0;
    });
    during(5, 5, [this](Layer& layer) { offerBonus(layer); });
    stopAt(5, [] { key::tarvin->attrack("bonus_coins_displayed"); });
    label("msg", 6);
    during(10, 10, [this](Layer& layer) { offerChallenge(layer); });
    stopAt(10, [] { key::tarvin->attrack("challange_bonus_coins_displayed"); });
}

void bonusscreensmc_747::givecoins() {
    if (bonusFor(key::termbeltcounter()) > 0)
        playFrom("give");
    else
        key::level_cleared_panel->acceptClicked();
}

void bonusscreensmc_747::offerBonus(Layer& layer) {
    auto& get_panel = layer.addNamed<getbonus_scrn_mc_748>("get_panel", "wrapped-gift", "You won a belt bonus!", 131);
    ui::pulse(get_panel.mnpanel.add<Picture>("money-bag", QRectF(170, 100, 120, 120)), 4);
    get_panel.at(revealState, [this, &card = get_panel.mnpanel] {
        ui::popIn(card.addNamed<Text>("bc_txt", QString::number(bonuscoins), QRectF(40, 224, 380, 68),
                                      ui::title(52, ui::violet)));
    });
    // The callback finds this clip by name, because the reference is not yet bound while the
    // constructor's arguments are made.
    auto& addcmc = layer.addNamed<inmc_754>("addcmc", bonuscoins, get_panel.mnpanel, [this, &layer, &get_panel] {
        animFinished(layer, get_panel, *layer.find("addcmc"));
    });
    get_panel.accept = [&addcmc] { addcmc.playFrom(2); };
}

// Pays only now, after the count, so that the ticks start from the old balance.
void bonusscreensmc_747::animFinished(Layer& layer, Node& get_panel, Node& addcmc) {
    key::tarvin->attrack("bonus_coins_accept_clicked");
    dropAway(layer, get_panel);
    // At 900 ms this outlasts the card's 300 ms drop, so the card is gone before the clip leaves
    // state 5.
    layer.tween(addcmc, {.alpha = 0, .ms = 900, .ease = ease::strongIn, .done = [this] { playFrom("msg"); }});
    key::totalcoins += bonuscoins;
    key::level_end->addbonuscoins();
}

void bonusscreensmc_747::offerChallenge(Layer& layer) {
    auto& msg_panel = layer.addNamed<getbonus_scrn_mc_748>("msg_panel", "bullseye", "Win the next belt for", 200);
    msg_panel.at(revealState, [&layer, &ladder = addLadder(msg_panel.mnpanel)] {
        // A counter that equals rungCount wraps to rung 0, the same rung as after a reset.
        layer.tween(ladder, {.y = firstRungShown + rungHeight * (key::termbeltcounter() % rungCount), .ms = 3000});
    });
    msg_panel.accept = [this, &layer, &msg_panel] { acClicked(layer, msg_panel); };
}

void bonusscreensmc_747::acClicked(Layer& layer, Node& msg_panel) {
    key::tarvin->attrack("challange_accept_clicked");
    dropAway(layer, msg_panel, [this] {
        key::level_cleared_panel->acceptClicked();
        jumpTo(1);
    });
}

} // namespace velmora
