/*
 * Grows a bubble with a pointing hand, a text and a close button when its clip reaches growsAt,
 * and holds it at state 19. The caller starts the clip.
 */
#include "main/navigation/hint_bubble.h"

#include "ui/kit.h"

namespace velmora {

namespace {

constexpr int shown = 19;

} // namespace

HintBubble::HintBubble(const QString& words, QRectF box, int growsAt) : Clip(box) {
    stopAt(shown);
    during(growsAt, shown, [this, words](Layer& layer) {
        auto& bubble = layer.add<ui::Panel>(rect(), ui::paper, 22);
        bubble.setOutline(ui::gold, 4);
        ui::bob(bubble.add<Picture>("backhand-index-pointing-up", QRectF(8, -14, 52, 52)), 6);
        bubble.addNamed<Text>("hint_txt", words, rect().adjusted(56, 4, -54, -4), ui::body(19));
        const QRectF corner = around({size().width() - 30, rect().center().y()}, 48, 50);
        auto& close = bubble.add<ui::CloseButton>("close_btn", corner);
        bubble.setScale(0);
        layer.tween(bubble, {.scale = 1, .ms = 1100, .ease = ease::elasticOut});
        // Taps count only from the resting state on; jumping to state 1 leaves the layer's range,
        // which takes the bubble away.
        at(shown, [this, &close] { close.onTap([this] { jumpTo(1); }); });
    });
}

} // namespace velmora
