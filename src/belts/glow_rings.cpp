/*
 * Draws three gold rings that grow and fade around one point, starting 250 ms apart, then
 * dismisses the coin counter and rewinds to state 1.
 */
#include "belts/glow_rings.h"

#include "contracts/main_screens.h"
#include "registry/keys/belts.h"
#include "ui/kit.h"

namespace velmora {

match_glow_878::match_glow_878() {
    constexpr QPointF coin(106, 36);
    constexpr int last = 52;
    during(2, last, [coin](Layer& layer) {
        for (const int delay : {0, 250, 500}) {
            auto& ring = layer.add<ui::Panel>(around(coin, 120, 120), Qt::transparent, 60);
            ring.setOutline(ui::gold, 6);
            ring.setScale(0);
            layer.tween(ring, {.scale = 1, .alpha = 0, .ms = 1100, .delay = delay, .ease = ease::regularOut});
        }
    });
    at(last, [this] {
        // While spinautoslots is set the counter stays, though this clip still rewinds.
        if (!key::spinautoslots())
            mainScreen(Screen::coinsslidemc).playFrom("exit");
        jumpTo(1);
    });
}

} // namespace velmora
