#include "funzone/fun_zone/assembly.h"

#include "contracts/main_screens.h"
#include "contracts/main_states.h"
#include "funzone/fun_zone/fun_zone_screen.h"

namespace velmora {

void assembleFunZone(Clip& mainRoot) {
    auto& screen = placeScreen<funzone_mc_410>(mainRoot, Screen::funzone_mc);
    mainRoot.during(root::funzone, root::funzone, [&screen](Layer& layer) {
        screen.playFrom(2);
        // Leaving the fun zone, by any way, closes it and ends the game that ran.
        layer.onEnd([&screen] { screen.jumpTo(1); });
    });
}

} // namespace velmora
