#pragma once

#include "platform/display/node.h"

#include <QPainter>

namespace velmora {

/// A node that paints itself with a function, inside its box. Call `update()` when what it shows has changed.
class Drawing : public Node {
public:
    using Painter = std::function<void(QPainter&, QRectF)>;

    Drawing(QRectF box, Painter painter) : Node(box), painter_(std::move(painter)) { setPaints(); }

    /// Paints once for each size on screen. For large or detailed drawings that do not change.
    void keepAsPixels() { setCacheMode(DeviceCoordinateCache); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->setPen(Qt::NoPen);
        painter_(*painter, rect());
    }

private:
    Painter painter_;
};

} // namespace velmora
