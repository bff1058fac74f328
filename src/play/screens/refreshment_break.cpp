/*
 * Runs a break in two parts: an intro that plays by itself, then a movie loaded into a node that
 * outlasts the states. The intro clip sends its host on through the label "lr", and the host then
 * loads the movie. Whether the movie calls back or fails to load, the way out is `gotonextLevel`,
 * which moves the level-cleared panel on and closes the break.
 */
#include "play/screens/refreshment_break.h"

#include "platform/media/sound.h"
#include "platform/modules/modules.h"

namespace velmora {
namespace {

constexpr int introState = 3, movieState = 5, introEnd = 83;

} // namespace

refreshments_mc_814::refreshments_mc_814() : Clip(stageRect) {
    refreshmc = addNamed<Node>("refreshmc", stageRect);
    // The label lies one past the intro's stop, at 4, so playing from it runs on to the movie
    // state, 5, and rests there.
    label("lr", introState + 1);
    at(1, [this] {
        key::refreshbase = this;
        // The movie's node belongs to the clip and not to a layer, so a closed break has to empty
        // it itself.
        refreshmc->clear();
    });
    during(2, introState, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        layer.addNamed<refresh_brktime_mc_815>("brktime", *this);
    });
    stopAt(introState);
    during(movieState, movieState, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        layer.add<ui::Spinner>(around({400, 240}, 64, 64));
        loadMovie(layer);
    });
    stopAt(movieState);
    refreshmc->raise();
}

void refreshments_mc_814::loadMovie(Layer& layer) {
    refreshmc->clear();
    const QString address = QString(movie) + modules::extension;
    modules::load<RefreshmentMovie>(layer, address, *refreshmc, [this](RefreshmentMovie* loaded) {
        // A break without its movie is left out.
        if (!loaded)
            return gotonextLevel();
        loaded->setvars(*this);
    });
}

void refreshments_mc_814::gotonextLevel() {
    // State 1 is the closed break. A second call therefore does nothing, and the panel is not
    // moved on twice.
    if (state() == 1)
        return;
    // Still open, the break tells the panel that the message behind it is out of sight.
    key::level_cleared_panel->nextClickedFn();
    jumpTo(1);
}

refresh_brktime_mc_815::refresh_brktime_mc_815(Clip& host) : Clip(stageRect) {
    during(1, introEnd, [](Layer& layer) {
        sound::play(layer, "break_time");
        auto& clock = layer.add<Picture>("alarm-clock", around({400, 170}, 150, 150));
        ui::popIn(clock);
        ui::bob(clock, 4, 10);
        auto& words = layer.add<ui::Ribbon>("Break time!", ui::orange, around({400, 320}, 360, 70));
        words.label.setStyle(ui::title(36, ui::white));
        ui::slideIn(words, {0, 220}, 700);
        ui::fadeIn(
            layer.add<Text>("Well played! Let's have a little rest.", QRectF(100, 372, 600, 44), ui::body(22, ui::ink)),
            400, 800);
        for (const QPointF from : {QPointF(180, 150), QPointF(620, 150)})
            ui::burst(layer, "sparkles", from, 6, 120);
    });
    at(1, [this] { play(); });
    stopAt(introEnd, [&host] { host.playFrom("lr"); });
}

} // namespace velmora
