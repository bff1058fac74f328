/*
 * Fills four pages with widgets of the kit, one state of the clip to a page. Free functions build
 * into the layer they are given and keep nothing themselves. The constructor only registers them,
 * so a page's widgets are made when the clip builds that state, and "waiting" reuses the builder
 * of "day".
 */
#include "drive/kit_showcase.h"

#include "platform/display/effects.h"
#include "ui/kit.h"

namespace velmora::drive {
namespace {

void showDay(Layer& layer) {
    ui::addPage(layer, "Choose a tile", [] {});
    layer.add<ui::RoundButton>("wand", "magic-wand", ui::RoundButton::topRight);
    auto& list = layer.addNamed<ui::ScrollList>("list", QRectF(60, 82, 670, 398));
    const QStringList pictures{"teddy-bear", "balloon", "red-apple", "game-die", "pizza", "abacus", "rocket", "owl"};
    for (int index = 0; index < pictures.size(); ++index) {
        // Eight tiles in three columns make three rows, 4 + 3 * 176 + 2 * 24 = 580 high. That is
        // more than the list's 398, so the page also shows a list that scrolls.
        const QRectF box = ui::gridCell(index, 3, {10, 4, 200, 176}, 24);
        list.content.add<ui::Tile>(pictures[index], pictures[index], pictures[index], box, ui::accent(index)).onTap([] {
        });
    }
    list.fitContent();
    layer.add<ui::ScrollBar>(QRectF(740, 90, 48, 370), list);
}

void showNight(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Night);
    layer.add<ui::Rays>();
    ui::confetti(layer);
    layer.add<ui::RoundButton>("back", ui::Glyph::Back);
    layer.add<ui::Pill>("coin", "12500", QRectF(80, 14, 140, 44));
    layer.add<ui::RoundButton>("menu", ui::Glyph::Menu, ui::RoundButton::topRight);
    auto& plate = layer.add<ui::Panel>(QRectF(70, 78, 660, 92), ui::shade);
    plate.add<Text>("", plate.rect().adjusted(20, 6, -20, -6), ui::body(26, ui::white).emboldened())
        .setRichText("Is 2<sup>3</sup> an <font color='#FFC533'>even</font> or an <i>odd</i> number?<br>सम या विषम");
    for (int index = 0; const QRgb colour : {0xFFFFFF, 0xFFFF00, 0x0000FF, 0x000000})
        layer.add<ui::Belt>(colour, ui::gridCell(index++, 4, {150, 186, 110, 64}, 20));

    // Each call adds another copy of the same picture, one cell further on, so the four effects
    // below can be compared side by side.
    const auto apple = [&layer](int index) -> Node& {
        return layer.add<Picture>("red-apple", ui::gridCell(index, 4, {220, 266, 70, 70}, 26));
    };
    setDropShadow(apple(0), Qt::black, {4, 6}, 8);
    setGlow(apple(1), ui::gold, 24);
    setTint(apple(2), ui::white, 0.6);
    setColourAdjustment(apple(3), {.hue = -180, .brightness = -26, .contrast = 30});
    layer.add<ui::Button>("even", "Even", QRectF(160, 376, 220, 76), ui::blue);
    layer.add<ui::Button>("odd", "Odd", QRectF(420, 376, 220, 76), ui::orange, "game-die");
}

void showDialog(Layer& layer) {
    layer.add<ui::Backdrop>(ui::Day);
    auto& dialog = layer.add<ui::Dialog>("tiger-face", "What is your name?");
    dialog.addMessage("It will be printed on all your certificates, so that everybody knows who won them.");
    dialog.card.add<ui::TextField>("name", dialog.addRow(58));
    const QRectF row = dialog.addRow(58);
    // Half the row less 6 leaves a gap of 12 between the two boxes: a row 400 wide gives 194 + 12
    // + 194.
    const QRectF half(row.topLeft(), QSizeF(row.width() / 2 - 6, row.height()));
    ui::TickBox::group({&dialog.card.add<ui::TickBox>("boy", "Boy", half, "boy"),
                        &dialog.card.add<ui::TickBox>("girl", "Girl", ui::gridCell(1, 2, half, 12), "girl")});
    dialog.addButton("save", "Save");
    dialog.addButton("later", "Later", ui::Quiet);
    dialog.addCloseButton();
}

} // namespace

KitShowcase::KitShowcase() {
    // The label, the stop and the builder must share one state: the label is the way in, and the
    // stop keeps the clip from running on into the next page.
    const auto page = [this](const char* name, int state, Layer::Builder build) {
        label(name, state);
        stopAt(state);
        during(state, state, std::move(build));
    };
    page("day", 2, showDay);
    page("night", 3, showNight);
    page("dialog", 4, showDialog);
    // The cover is added last, so that it lies over the tiles.
    page("waiting", 5, [](Layer& layer) {
        showDay(layer);
        layer.add<ui::WaitingCover>();
    });
}

} // namespace velmora::drive
