/*
 * Draws a turning ring of dots and sets it, with a few words, on a card over a scrim.
 */
#include "ui/waiting.h"

#include "ui/backdrop.h"
#include "ui/motion.h"
#include "ui/panels.h"

#include <QPainter>

namespace velmora::ui {

Spinner::Spinner(QRectF box) : Node(box) {
    setPaints();
    // The angle comes from the clock and not from counting beats, so a late beat does not slow the
    // turn: 300 ms into it the ring stands at 90 degrees.
    life().onBeat(30, [this] { setRotation(static_cast<double>(appClock().now() % 1200) * 0.3); });
}

void Spinner::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    constexpr int dots = 8;
    const double radius = std::min(size().width(), size().height()) / 2;
    painter->setPen(Qt::NoPen);
    painter->translate(rect().center());
    for (int dot = 0; dot < dots; ++dot) {
        // Dots grow from 0.1 to 0.212 of the radius; centred at 0.76, the largest reaches 0.972
        // and stays inside the box.
        const double dotRadius = radius * (0.1 + 0.016 * dot);
        painter->setBrush(dot % 2 ? gold : violet.lighter(125));
        painter->drawEllipse(QPointF(0, -radius * 0.76), dotRadius, dotRadius);
        painter->rotate(360.0 / dots);
    }
}

WaitingCover::WaitingCover(const QString& words) : Node(stageRect) {
    add<Scrim>();
    auto& card = add<Panel>(around(stageRect.center(), 300, 170), paper, 26, 6);
    card.add<Spinner>(around({150, 62}, 76, 76));
    card.addNamed<Text>("waiting", words, QRectF(16, 106, 268, 50), title(20));
    popIn(card);
}

} // namespace velmora::ui
