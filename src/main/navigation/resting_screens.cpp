/*
 * Gives the main root its plain backgrounds, the loading card of the start state and the tricks
 * page. The layers are bound to states, so moving the root is all it takes to show or remove them.
 */
#include "main/navigation/resting_screens.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "main/navigation/page_parts.h"

namespace velmora {

namespace {

void showLoading(Layer& layer) {
    layer.add<ui::Badge>("tiger-face", around({400, 200}, 150, 150));
    layer.add<ui::Panel>(around({400, 320}, 340, 56))
        .addNamed<Text>("txt_n", "Loading audio files..", QRectF(10, 0, 320, 56), ui::body(22));
}

// Stays behind the tricks list and comes into use once that is closed: one tile opens the list
// again, the other goes to the chapters.
void showTricksMenu(Layer& layer) {
    ui::addPage(
        layer, "Tricks", [] { moveMainRoot(root::sc); }, "back_tot");
    layer.add<ui::Tile>("tricks_btnmc", "magic-wand", "Watch tricks", QRectF(150, 140, 230, 210), ui::violet).onTap([] {
        mainScreen(Screen::tricksmenumc).open();
    });
    layer.add<ui::Tile>("chplay_btnmc", "books", "Play chapters", QRectF(420, 140, 230, 210), ui::green).onTap([] {
        moveMainRoot(root::getchapters);
    });
}

} // namespace

void addRestingScreens(Clip& mainRoot) {
    const auto landscape = [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); };
    mainRoot.during(root::start, root::chc, landscape);
    // These states lie outside the range above or stand alone, so each gets a landscape of its
    // own.
    for (const int state : {root::levs, root::ts, root::learn})
        mainRoot.during(state, state, landscape);
    mainRoot.during(root::start, root::start, showLoading);

    mainRoot.during(root::vx, root::vx, showTricksMenu);
    // Entering vx opens the list at once, without a tap on the page beneath it.
    mainRoot.at(root::vx, [] { mainScreen(Screen::tricksmenumc).open(); });
}

} // namespace velmora
