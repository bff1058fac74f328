/*
 * Draws a card with a figure of equal parts, the first n of them striped in colour, and counts
 * parts aloud with numbered labels. The outlines from partOutlines(), the colours and labels_
 * follow the same order, so a label's index is also that of its part. count() serves both blinkn()
 * and blinkall(), which differ only in the limit they pass.
 */
#include "topics/first/shaded_fractions/fraction_figure.h"

#include "platform/display/drawing.h"
#include "platform/media/sound.h"
#include "topics/first/shaded_fractions/part_outlines.h"
#include "topics/host/worked_answer.h"
#include "ui/painting.h"

namespace velmora::topics::shaded_fractions {
namespace {

constexpr double cardHeight = 178;

/// Stripes tell a coloured part from a plain one even where its colour is pale, or is not seen.
void paintColoured(QPainter& painter, const QPainterPath& part, QColor colour) {
    painter.fillPath(part, colour);
    painter.save();
    painter.setClipPath(part, Qt::IntersectClip);
    painter.setPen(QPen(qGray(colour.rgb()) > 150 ? QColor(0, 0, 0, 60) : QColor(255, 255, 255, 80), 2));
    const QRectF box = part.boundingRect();
    // The slanted lines start one box height to the left so that they reach the upper left corner
    // too; the clip cuts off what falls outside the part.
    for (double x = box.left() - box.height(); x < box.right(); x += 10)
        painter.drawLine(QPointF(x, box.bottom()), QPointF(x + box.height(), box.top()));
    painter.restore();
}

Node& addLabel(Node& parent, int number, QPointF middle) {
    auto& label = parent.addNamed<ui::Panel>("atxtc4ch6t3", around(middle, 26, 26), ui::ink);
    label.setOutline(ui::white, 1.5);
    label.addNamed<Text>("txt", QString::number(number), label.rect(), ui::title(16, ui::white));
    label.setOpacity(0);
    return label;
}

} // namespace

FractionFigure::FractionFigure(const FigureKind& kind, int n) : n_(n) {
    setObjectName(kind.name);
    const std::vector<PartOutline> parts = partOutlines(kind, drawingNumbers.draw(chance()));
    std::vector<QColor> colours;
    QRectF whole;
    for (const PartOutline& part : parts)
        whole |= part.path.boundingRect();
    for (int index = 0; index < n; ++index)
        colours.push_back(QColor::fromRgb(chance().pick(key::scolorArray().texts()).toUInt(nullptr, 16)));

    // Two rows of drawings are enlarged to fill the card as three do.
    const double scale = kind.shape == PartShape::Drawing && kind.tot == 2 * kind.noc ? 1.3 : 1;
    add<ui::Panel>(around({}, std::max(whole.width() * scale + 36, 220.0), cardHeight), ui::paper);
    Node& mc = addNamed("mc");
    mc.setScale(scale);
    const auto paintParts = [parts, colours](QPainter& painter, QRectF area) {
        painter.translate(area.center());
        for (std::size_t index = 0; index < colours.size(); ++index)
            paintColoured(painter, parts[index].path, colours[index]);
        // Outlines come after all the fills, so that a neighbour's fill cannot cover half of a
        // shared edge.
        for (const PartOutline& part : parts)
            painter.strokePath(part.path, ui::roundPen(ui::ink, 2.5));
    };
    mc.add<Drawing>(around({}, 270, 170), paintParts).keepAsPixels();
    for (const PartOutline& part : parts)
        labels_.push_back(&addLabel(mc, static_cast<int>(labels_.size()) + 1, part.middle));
}

void FractionFigure::count(int index, int limit, Action counted) {
    // Reaching the limit ends the recursion, and a limit of 0 calls counted at once.
    if (index == limit)
        return counted();
    sound::play(life(), numberVoice(index + 1));
    Node& label = *labels_.at(index);
    // A label that was counted before is still at twice its size, so each count starts it again
    // from 1.
    label.setScale(1);
    life().tween(label, {.scale = 2, .ms = 1000});
    const auto next = [=, this] { count(index + 1, limit, counted); };
    const auto fadeOut = [this, &label, next] { life().tween(label, {.alpha = 0, .ms = 500, .done = next}); };
    // A label takes 800 ms to appear and 500 ms to fade, and only then does the next part get its
    // turn.
    life().tween(label, {.alpha = 1, .ms = 800, .done = fadeOut});
}

} // namespace velmora::topics::shaded_fractions
