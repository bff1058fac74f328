#pragma once

#include "ui/buttons.h"
#include "ui/panels.h"

namespace velmora::ui {

/// A card with a picture on its top edge, over a dimmed stage that it blocks. It pops in by itself.
/// Rows are stacked under the title in the order added; the card grows with them and stays in the middle.
/// There is room for about 240 units of rows above the buttons.
class Dialog : public Node {
public:
    Dialog(const QString& picture, const QString& heading, double width = 500);

    /// A sentence or two, as high as it needs to be.
    Text& addMessage(const QString& words, const QString& name = "message");
    /// Makes room for a row, and gives its box within `card`.
    QRectF addRow(double height);
    /// Buttons share the bottom row in the order added, except that the main action (gold) always comes last, on the
    /// right.
    Button& addButton(const QString& name, const QString& words, QColor colour = Primary);
    /// A round close button on the card's corner.
    CloseButton& addCloseButton(const QString& name = "close_btn");

    Panel& card;
    Badge& badge;
    Text& heading;

private:
    void arrange();

    double rowsEnd_;
    std::vector<Button*> buttons_;
};

/// A card of a given size with the dialog's header (a picture on its top edge, the title under it) over a dimmed
/// stage that it blocks, for content that lays itself out: lists, forms and their messages. Its content starts at
/// `top`.
class Sheet : public Node {
public:
    static constexpr double top = 100;

    enum Entrance { PopsIn, SlidesIn };
    Sheet(QRectF box, const QString& picture, const QString& heading, Entrance entrance = PopsIn);
    CloseButton& addCloseButton(const QString& name, Action closed);

    Panel& card;
    Badge& badge;
    Text& heading;
};

/// A whole screen: backdrop, title and, at the top left, a back button.
struct Page {
    Ribbon& ribbon;
    RoundButton& back;

    /// What the ribbon and the back button leave free.
    static constexpr QRectF content{16, 78, 768, 394};
};

Page addPage(Node& parent, const QString& heading, Action onBack, const QString& backName = "back_btn");

} // namespace velmora::ui
