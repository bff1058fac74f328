#pragma once

#include "belts/slot_rules.h"
#include "platform/display/node.h"

namespace velmora {

/// Paints a symbol's picture, and on a special its coin value.
void paintSymbol(QPainter& painter, const slots::Symbol& symbol, QRectF box);

/// One reel: a long strip of symbols behind a window. Only the symbols in the window are painted.
class slotsbarmc_845 : public Node {
public:
    slotsbarmc_845(QRectF window, int tot);

    /// Sets the symbol that the reel will stop on.
    void setResult(const slots::Symbol& symbol) { objArr[resultIndex] = symbol; }

    void toStart();
    void roll(Owner& owner, int ms, Action done);
    /// Makes the result symbol jump for joy.
    void animateob(Owner& owner);
    /// Makes the start position show what the stopping position shows.
    void reset123();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    static constexpr int resultIndex = 1;

    int startIndex() const { return static_cast<int>(objArr.size()) - 2; }

    std::vector<slots::Symbol> objArr;
    /// The index of the symbol in the middle of the window, and how far it has just moved.
    double middle_ = 0;
    double speed_ = 0;
    double swell_ = 0;
};

} // namespace velmora
