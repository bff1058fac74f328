/*
 * Builds a level's button from its look, which also decides what it can do later. An open button
 * gets a halo and no mark, and the other two get a mark and no halo.
 */
#include "belts/level_button.h"

#include "contracts/belts.h"
#include "ui/kit.h"

namespace velmora {

levelbtnmc::levelbtnmc(int level, Look look, QPointF centre)
    : Node(look == Open ? around(centre, 80, 80) : around(centre, 62, 62)) {
    if (look == Open)
        halo_ = &add<ui::Panel>(rect().adjusted(-10, -10, 10, 10), QColor(255, 197, 51, 170), 60);
    const QColor colour(beltAt(beltOfLevel(level)).colour);
    auto& colmc = addNamed<ui::Panel>("colmc", rect(), colour, 40);
    colmc.setOutline(ui::ink, 3);
    // On the strong colours the figure needs a pale boss to be read.
    const double boss = size().width() * 0.64;
    if (ui::textOn(colour) != ui::ink)
        add<ui::Panel>(around(rect().center(), boss, boss), ui::paper, boss);
    addNamed<Text>("txt", QString::number(level), rect(), ui::title(look == Open ? 30 : 22));
    if (look != Open)
        mark_ = &add<Picture>(look == Done ? "star" : "locked", QRectF(size().width() - 22, -10, 32, 32));
}

// Needs a mark, so it must not be called on an open button. The burst at 750 ms falls within the
// stamp, which runs from 500 to 1100 ms.
void levelbtnmc::compltd() {
    mark_->setScale(4);
    mark_->setOpacity(0);
    life().tween(*mark_, {.scale = 1, .alpha = 1, .ms = 600, .delay = 500, .ease = ease::bounceOut});
    life().after(750, [this] { ui::burst(*this, "star", rect().center(), 7, 90); });
}

// Needs the halo, which only an open button has.
void levelbtnmc::play() {
    ui::pulse(*halo_, 8);
}

} // namespace velmora
