/*
 * Paints a reel as a strip of symbols seen through a window, and moves it by changing which index
 * is in the middle. A roll runs from the second-last index down to index 1, so the symbols travel
 * downwards. Between spins, reset123 followed by toStart brings the strip back to its start
 * without a visible change, and setResult then places the next symbol.
 */
#include "belts/reel.h"

#include "ui/kit.h"

namespace velmora {
namespace {

constexpr double symbolHeight = 121;
constexpr double pictureSide = 100;

} // namespace

void paintSymbol(QPainter& painter, const slots::Symbol& symbol, QRectF box) {
    Picture::draw(painter, symbol.picture, box);
    if (!symbol.isSpecial())
        return;
    // A box of 100 gets a badge of 32, and a small box never gets less than 24.
    const double side = std::max(24.0, box.width() * 0.32);
    const QRectF num = around(box.bottomRight() - QPointF(side, side) / 3, side, side);
    ui::paintSlab(painter, num, ui::violet, side);
    painter.setFont(ui::title(qRound(side * 0.7)).font());
    painter.setPen(ui::white);
    painter.drawText(num, Qt::AlignCenter, QString::number(symbol.objcoin));
}

slotsbarmc_845::slotsbarmc_845(QRectF window, int tot) : Node(window) {
    std::vector<slots::Symbol> winning = slots::symbolTable();
    // The losing symbol is kept out of the random filling, so it first enters a strip through
    // setResult.
    std::erase(winning, slots::losingSymbol);
    std::generate_n(std::back_inserter(objArr), tot, [&] { return chance().pick(winning); });
    setPaints();
    toStart();
}

void slotsbarmc_845::toStart() {
    middle_ = startIndex();
    speed_ = swell_ = 0;
    update();
}

void slotsbarmc_845::roll(Owner& owner, int ms, Action done) {
    const auto turn = [this](double progress) {
        const double next = std::lerp(startIndex(), resultIndex, progress);
        // Measured in symbols per frame, and 0 on the last frame so that the reel stops sharp.
        speed_ = progress < 1 ? middle_ - next : 0;
        middle_ = next;
        update();
    };
    owner.animate(ms, ease::quarticOut, turn, std::move(done));
}

void slotsbarmc_845::animateob(Owner& owner) {
    owner.animate(450, ease::linear, [this](double progress) {
        swell_ = 0.25 * std::sin(progress * std::numbers::pi);
        update();
    });
}

// With 30 symbols, 0 to 2 are copied to 27 to 29, the three around start index 28. Call it before
// setResult, or the start would give away the next result.
void slotsbarmc_845::reset123() {
    std::copy_n(objArr.begin(), 3, objArr.end() - 3);
}

void slotsbarmc_845::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    ui::paintSlab(*painter, rect(), ui::paper, 14);
    painter->setClipRect(rect(), Qt::IntersectClip);

    // A fast reel is painted several times, faintly, which reads as a blur.
    const int smears = speed_ > 0.15 ? 3 : 1;
    const int nearest = qRound(middle_);
    // The upper index stays in range because middle_ starts one short of the last symbol.
    for (int index = std::max(nearest - 1, 0); index <= nearest + 1; ++index) {
        const double away = index - middle_;
        const double swell = index == resultIndex ? 1 + swell_ : 1;
        // setOpacity replaces the painter's value, so the node's own opacity is multiplied in. A
        // symbol fades from full in the middle to 0.3 one place away.
        painter->setOpacity(effectiveOpacity() * (1 - 0.7 * std::min(1.0, std::abs(away))) * (smears > 1 ? 0.5 : 1));
        for (int smear = 0; smear < smears; ++smear) {
            // The winning symbol swells as a whole, so that its picture is made again only at each step of its
            // bitmaps' sizes, not at every frame.
            painter->save();
            // Each further smear lies 16 higher, trailing behind the downward movement.
            painter->translate(rect().center() + QPointF(0, away * symbolHeight - smear * 16));
            painter->scale(swell, swell);
            paintSymbol(*painter, objArr[index], around({0, 0}, pictureSide, pictureSide));
            painter->restore();
        }
    }
}

} // namespace velmora
