#pragma once

#include "platform/display/node.h"

namespace velmora::topics::dice_parity {

/// The centres of the dots on a face, on a grid from -1 to 1.
std::vector<QPoint> dotsOf(int number);

/// A die seen from above, in one of the looks 1, 2 and 3.
class Die final : public Node {
public:
    static constexpr double side = 116;

    Die(int number, int look);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    int number_;
    QColor colour_;
};

} // namespace velmora::topics::dice_parity
