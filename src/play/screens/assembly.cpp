/*
 * Puts the screens around a level into the main root in one pass, each at the place its `Screen`
 * entry gives.
 */
#include "play/screens/assembly.h"

#include "contracts/main_screens.h"
#include "play/screens/game_menu.h"
#include "play/screens/level_message.h"
#include "play/screens/lose_messages.h"
#include "play/screens/result_videos.h"
#include "play/screens/sponsor_ad.h"

namespace velmora {

void assembleLevelScreens(Clip& mainRoot) {
    placeScreen<lose_messages_mcg_868>(mainRoot, Screen::lose_msgs);
    placeScreen<adshowmc_731>(mainRoot, Screen::adshowmc);
    // Placed before the game menu, whose constructor takes the coins by reference, keeps them and
    // hides them.
    auto& coins = placeScreen<coinsslidemc_784>(mainRoot, Screen::coinsslidemc);
    placeScreen<GameMenuScreen>(mainRoot, Screen::game_menu, coins);
    placeScreen<braindevmc_904>(mainRoot, Screen::brainmc, braindevmc_904::qualifier);
    placeScreen<timeupmc_899>(mainRoot, Screen::timeupmc);
    placeScreen<msgmc_733>(mainRoot, Screen::msgmc);
}

} // namespace velmora
