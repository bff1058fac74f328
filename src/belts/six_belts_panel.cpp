/*
 * Builds a praise dialog that fills states 2 to 27 of the clip, where six belts pop in and OK
 * jumps back to state 1.
 */
#include "belts/six_belts_panel.h"

#include "contracts/belts.h"
#include "ui/kit.h"

namespace velmora {

belts6overmc_41::belts6overmc_41() {
    constexpr int belts = 6;
    during(2, 27, [this](Layer& layer) {
        auto& dialog = layer.addNamed<ui::Dialog>("bgimg", "trophy", "Six belts in one day!", 560);
        const QRectF row = dialog.addRow(56);
        for (int belt = 0; belt < belts; ++belt) {
            const QRectF box = ui::gridCell(belt, belts, {row.topLeft(), QSizeF(76, 56)}, 8);
            // The last argument grows by 100 a belt, from 200 to 700, so the belts arrive in turn.
            ui::popIn(dialog.card.add<ui::Belt>(QColor(beltAt(belt).colour), box), 200 + 100 * belt);
        }
        dialog.addMessage("What a champion! Give your brain a rest now.");
        dialog.addButton("close_btn", "OK").onTap([this] { jumpTo(1); });
        ui::confetti(ui::behind(dialog.card));
    });
    stopAt(27);
}

} // namespace velmora
