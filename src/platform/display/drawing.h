#pragma once

#include "platform/display/node.h"

#include <QPainter>

namespace velmora {

/// A node that paints itself with a function, inside its box. Call `update()` when what it shows has changed.
class Drawing : public Node {
public:
    using Painter = std::function<void(QPainter&, QRectF)>;

    Drawing(QRectF box, Painter painter) : Node(box), painter_(std::move(painter)) { setPaints(); }

    /// Paints once for each size on screen, into a bitmap that is copied from then on, wherever the drawing moves.
    /// For large or detailed drawings that do not change.
    void keepAsPixels();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void retire() override;

    Painter painter_;
    /// What names the kept bitmaps of this drawing; empty while it is painted afresh each time.
    QString identity_;
    /// The cache key of the kept bitmap at the size last painted.
    QString shownKey_;
};

} // namespace velmora
