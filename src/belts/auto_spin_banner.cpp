/*
 * Runs the free spins along one timeline with two layers: an announcement in states 2 to 110, then
 * a small counter card from "cc" to the stop at 155. The count of played spins lives in the clip
 * and so outlasts either layer, while the number granted is read from the shared key.
 */
#include "belts/auto_spin_banner.h"

#include "contracts/level_play.h"
#include "registry/keys/belts.h"
#include "ui/kit.h"

namespace velmora {
namespace {

/// The most spins a qualifier grants, and so the most coins the banner lines up.
constexpr int mostCoins = 11;
// Eleven coins, each 36 wide, span 10 * 38 + 36 = 416, which fits the dialog's 460.
constexpr double coinPitch = 38;

} // namespace

as_autospinenjoy_mc_872::as_autospinenjoy_mc_872() {
    // The count starts over only here, so playing again from "cc" goes on counting.
    at(1, [this] { curc = 0; });
    during(2, 110, [this](Layer& layer) { announce(layer); });
    at(101, [] { key::level_end->startspinforauto(); });
    label("cc", 111);
    during(111, 155, [this](Layer& layer) { showCount(layer); });
    stopAt(155);
}

void as_autospinenjoy_mc_872::announce(Layer& layer) {
    // The spins granted count up, a coin for each, until the banner names them at state 84.
    const int granted = std::clamp(key::totautospins(), 0, mostCoins);
    auto& dialog = layer.add<ui::Dialog>("slot-machine", "Enjoy your free spins!", 460);
    const QRectF count = dialog.addRow(76);
    const double middle = count.center().x() - 30;
    auto& tstxt = dialog.card.addNamed<Text>("tstxt", "0", QRectF(middle - 120, count.top(), 110, count.height()),
                                             ui::title(64, ui::violet).right());
    dialog.card.add<Text>("free spins", QRectF(middle, count.top(), 180, count.height()), ui::title(30).left());
    const QRectF coins = dialog.addRow(44);
    // At 30 states a second, state 84 comes after 2800 ms. Less 400 that is 2400 ms, so the count
    // is done before the final text is set.
    const int countMs = 84 * 1000 / 30 - 400;
    for (int coin = 0; coin < granted; ++coin) {
        // Centres the row for odd and even numbers alike: three coins stand at -38, 0 and 38, four
        // at -57, -19, 19 and 57.
        const QPointF place = coins.center() + QPointF((coin - (granted - 1) / 2.0) * coinPitch, 0);
        // Three coins come at 200, 1000 and 1800 ms. With none granted the loop does not run, so
        // nothing is divided by zero.
        ui::popIn(dialog.card.add<Picture>("coin", around(place, 36, 36)), 200 + countMs * coin / granted);
    }
    dialog.addMessage("Every spin wins coins!", "win_txt");
    ui::countUp(tstxt, 0, granted, countMs);
    ui::confetti(ui::behind(dialog.card));
    at(84, [&tstxt] {
        // Shows the key's own text, so a grant above the limit still ends on its full number.
        tstxt.setText(key::totautospins.text());
        ui::pulse(tstxt, 1);
    });
    // Six states are left in this layer, which is 200 ms at 30 a second, just enough for the fade.
    at(104, [&dialog] { ui::fadeOut(dialog, 200); });
}

void as_autospinenjoy_mc_872::showCount(Layer& layer) {
    // At the left edge, below the question's words and beside the machine.
    auto& card = layer.add<ui::Panel>(QRectF(12, 190, 120, 104), ui::paper, 20, 5);
    card.add<Text>("Free spin", QRectF(4, 10, 112, 28), ui::title(20, ui::muted));
    auto& sctxt = card.addNamed<Text>("sctxt", QString::number(curc), QRectF(6, 42, 42, 46), ui::title(34, ui::violet));
    card.add<Text>("of", QRectF(48, 42, 24, 46), ui::title(18, ui::muted));
    card.addNamed<Text>("tstxt", key::totautospins.text(), QRectF(72, 42, 42, 46), ui::title(34));
    ui::slideIn(card, {-140, 0});
    // The card first shows the count before this spin, then raises it: 0 turns to 1 on the first.
    at(116, [this, &sctxt] {
        sctxt.setText(QString::number(++curc));
        ui::pulse(sctxt, 1);
    });
}

} // namespace velmora
