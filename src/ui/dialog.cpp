/*
 * Assembles the cards that open over a dimmed stage, and the frame of a whole screen. Both kinds
 * of card share the helpers for scrim, badge, heading and close button. A dialog keeps a running
 * end of its rows, and each added row or button leads to a new layout that resizes and centres the
 * card; a sheet keeps the box it was given. Both put off the choice of a field for the caret until
 * their content has been added.
 */
#include "ui/dialog.h"

#include "ui/backdrop.h"
#include "ui/fields.h"
#include "ui/motion.h"

namespace velmora::ui {
namespace {

constexpr double margin = 32;
constexpr double gap = 10;
constexpr double badgeSide = 88;
constexpr double buttonHeight = 58;
constexpr double widestButton = 230;
constexpr double tallestMessage = 190;

// The scrim is added first, so that the card lies over it.
Panel& addCard(Node& dialog, QRectF box) {
    fadeIn(dialog.add<Scrim>(), 150);
    return dialog.add<Panel>(box, paper, 26, 6);
}

Badge& addBadge(Panel& card, const QString& picture) {
    return card.add<Badge>(picture, around({card.size().width() / 2, 0}, badgeSide, badgeSide));
}

Text& addHeading(Panel& card, const QString& words) {
    return card.addNamed<Text>("title", words, QRectF(margin, badgeSide / 2 + 4, card.size().width() - 2 * margin, 42),
                               title());
}

CloseButton& addClose(Panel& card, const QString& name) {
    return card.add<CloseButton>(name, QRectF(card.size().width() - 40, -16, 52, 55));
}

} // namespace

// The initialisers depend on the order of the members: the badge and heading need the card, and
// `rowsEnd_` needs the heading. The card may start with no height because its header is placed by
// width alone; `arrange` then makes it 90 + 26 = 116 high.
Dialog::Dialog(const QString& picture, const QString& words, double width)
    : Node(stageRect), card(addCard(*this, QRectF(0, 0, width, 0))), badge(addBadge(card, picture)),
      heading(addHeading(card, words)), rowsEnd_(heading.y() + heading.size().height()) {
    arrange();
    popIn(card);
    // The rows are added after this, so the caret goes to the first empty field once the dialog is built.
    life().after(0, [this] { readyForTyping(card); });
}

Text& Dialog::addMessage(const QString& words, const QString& name) {
    auto& message =
        card.addNamed<Text>(name, words, QRectF(0, 0, card.size().width() - 2 * margin, 0), body(20, muted));
    // The text needs its final width before its height can be fitted; the row is then reserved
    // from the clamped result.
    message.fitHeight();
    message.setBox(addRow(std::clamp(message.size().height(), 28.0, tallestMessage)));
    return message;
}

QRectF Dialog::addRow(double height) {
    const QRectF row(margin, rowsEnd_ + gap, card.size().width() - 2 * margin, height);
    // Moved on before `arrange`, which takes the card's height from it. A first row of 50 lies
    // from 100 to 150, and the card without buttons becomes 176 high.
    rowsEnd_ = row.bottom();
    arrange();
    return row;
}

Button& Dialog::addButton(const QString& name, const QString& words, QColor colour) {
    buttons_.push_back(&card.add<Button>(name, words, QRectF(0, 0, widestButton, buttonHeight), colour));
    // Enter in a field of the dialog does the main action.
    if (colour == Primary)
        card.setEnterControl(*buttons_.back());
    arrange();
    return *buttons_.back();
}

CloseButton& Dialog::addCloseButton(const QString& name) {
    return addClose(card, name);
}

void Dialog::arrange() {
    const double width = card.size().width();
    const double count = static_cast<double>(buttons_.size());
    // Two buttons on a card 500 wide get a step of 223, so they are 213 wide and run from 32 to
    // 468. A single one keeps its 230 and is centred. The lower bound of 1 avoids dividing by zero
    // before there are buttons.
    const double step = std::min(widestButton + gap, (width - 2 * margin + gap) / std::max(count, 1.0));
    double left = (width - count * step + gap) / 2;
    std::vector<Button*> ordered = buttons_;
    std::stable_partition(ordered.begin(), ordered.end(), [](Button* button) { return !button->isMain(); });
    for (Button* button : ordered) {
        button->setBox({left, rowsEnd_ + 16, step - gap, buttonHeight});
        // A new box for the button does not lay out its contents, so the face and label are set to
        // the new width too.
        button->face.setBox({0, 0, step - gap, button->face.size().height()});
        button->label.setBox(button->face.rect().adjusted(10, 2, -10, -2));
        left += step;
    }
    const double height = rowsEnd_ + (buttons_.empty() ? 0 : 16 + buttonHeight) + 26;
    // The badge stands 44 above the card, so the card goes 22 below the middle to centre the two
    // as one shape.
    card.setBox(around(stageRect.center() + QPointF(0, badgeSide / 4), width, height));
}

Sheet::Sheet(QRectF box, const QString& picture, const QString& words, Entrance entrance)
    : Node(stageRect), card(addCard(*this, box)), badge(addBadge(card, picture)), heading(addHeading(card, words)) {
    if (entrance == SlidesIn)
        slideIn(card, {870, 0}, 800);
    else
        popIn(card);
    life().after(0, [this] { readyForTyping(card); });
}

CloseButton& Sheet::addCloseButton(const QString& name, Action closed) {
    auto& close = addClose(card, name);
    close.onTap(std::move(closed));
    return close;
}

Page addPage(Node& parent, const QString& heading, Action onBack, const QString& backName) {
    parent.add<Backdrop>(Day);
    const Page page{parent.add<Ribbon>(heading), parent.add<RoundButton>(backName, Glyph::Back)};
    page.back.onTap(std::move(onBack));
    return page;
}

} // namespace velmora::ui
