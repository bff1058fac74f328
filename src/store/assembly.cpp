/*
 * Puts five screens on the main root, each under its Screen name, then hangs the ticker of recent
 * earners inside the diamonds screen, which is why that one's reference is kept.
 */
#include "store/assembly.h"

#include "contracts/main_screens.h"
#include "store/diamonds.h"
#include "store/gift_store.h"
#include "store/referrals.h"
#include "store/wallet.h"

namespace velmora {

void assembleStore(Clip& mainRoot) {
    placeScreen<storeclip_210>(mainRoot, Screen::storemc);
    placeScreen<walletmc_132>(mainRoot, Screen::walletmc);
    placeScreen<refnearnmc_119>(mainRoot, Screen::refnearnmc);
    placeScreen<activate_refcodemc_126>(mainRoot, Screen::enterrefcodemc);
    auto& diamonds = placeScreen<dimonds_earn_mc_127>(mainRoot, Screen::earndiamondsmc);
    diamonds.addNamed<recentDmndslist_mc_626>("recentDmndslist_mc").setPos(480, 350);
}

} // namespace velmora
