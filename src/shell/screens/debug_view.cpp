#include "shell/screens/debug_view.h"

#include "ui/kit.h"

namespace velmora::shell {

bmc_24::bmc_24(const DebugLog& log) {
    // Tiny on purpose: nothing closes the view, so a child must not open it by chance.
    addNamed("hit_btn", QRectF(0, 476, 4, 4)).onTap([this] { playFrom(2); });
    stopAt(3);
    during(3, 3, [&log](Layer& layer) {
        // The log hides what it covers, and a tap on it stays on it.
        auto& plate = layer.add<ui::Panel>(QRectF(8, 240, 320, 228), ui::ink, 12);
        plate.setBlocking();
        plate.addNamed<Text>("log", log.text().trimmed(), plate.rect().adjusted(10, 8, -10, -8),
                             ui::body(16, ui::white).aligned(Qt::AlignLeft | Qt::AlignTop));
    });
}

} // namespace velmora::shell
