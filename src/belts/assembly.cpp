/*
 * Puts the screens of the belts on the main root, each under its screen's name and depth.
 */
#include "belts/assembly.h"

#include "belts/auto_spin_banner.h"
#include "belts/belt_bar.h"
#include "belts/glow_rings.h"
#include "belts/pay_table.h"
#include "belts/six_belts_panel.h"
#include "belts/slot_machine.h"
#include "belts/win_messages.h"
#include "contracts/main_screens.h"

namespace velmora {

void assembleBelts(Clip& mainRoot) {
    // Placed first, because the win messages are built with a reference to it.
    auto& machine = placeScreen<maingamemc_837>(mainRoot, Screen::mainmc);
    placeScreen<win_messages_mc_882>(mainRoot, Screen::win_msgs, machine);
    placeScreen<as_autospinenjoy_mc_872>(mainRoot, Screen::autospinscreen);
    placeScreen<match_glow_878>(mainRoot, Screen::glow_rings);
    placeScreen<belts6overmc_41>(mainRoot, Screen::belts6overmc);
    placeScreen<ptmc_713>(mainRoot, Screen::ptmc);
    // Gets its place by hand, one depth below the certificates' entry, so the two must move
    // together.
    placeScreen<topic_belts_mc_643>(mainRoot, {"topic_belts_mc", Screen::certs_mc.depth - 1});
}

} // namespace velmora
