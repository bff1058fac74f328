#include "belts/auto_spin_banner.h"

#include "contracts/level_play.h"
#include "registry/keys/belts.h"
#include "ui/kit.h"

namespace velmora {

as_autospinenjoy_mc_872::as_autospinenjoy_mc_872() {
    at(1, [this] { curc = 0; });
    during(2, 110, [this](Layer& layer) { announce(layer); });
    at(101, [] { key::level_end->startspinforauto(); });
    label("cc", 111);
    during(111, 155, [this](Layer& layer) { showCount(layer); });
    stopAt(155);
}

void as_autospinenjoy_mc_872::announce(Layer& layer) {
    auto& dialog = layer.add<ui::Dialog>("slot-machine", "Enjoy your free spins!", 420);
    auto& tstxt = dialog.card.addNamed<Text>("tstxt", "?", dialog.addRow(100), ui::title(80, ui::violet));
    ui::pulse(tstxt, 5);
    ui::confetti(layer);
    at(84, [&tstxt] { tstxt.setText(key::totautospins.text()); });
    at(104, [&dialog] { ui::fadeOut(dialog, 200); });
}

void as_autospinenjoy_mc_872::showCount(Layer& layer) {
    auto& card = layer.add<ui::Panel>(QRectF(16, 128, 120, 104), ui::paper, 20, 5);
    card.add<Text>("Free spin", QRectF(4, 10, 112, 28), ui::title(20, ui::muted));
    auto& sctxt = card.addNamed<Text>("sctxt", QString::number(curc), QRectF(6, 42, 42, 46), ui::title(34, ui::violet));
    card.add<Text>("of", QRectF(48, 42, 24, 46), ui::title(18, ui::muted));
    card.addNamed<Text>("tstxt", key::totautospins.text(), QRectF(72, 42, 42, 46), ui::title(34));
    ui::slideIn(card, {-140, 0});
    at(116, [this, &sctxt] {
        sctxt.setText(QString::number(++curc));
        ui::pulse(sctxt, 1);
    });
}

} // namespace velmora
