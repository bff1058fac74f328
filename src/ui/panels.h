#pragma once

#include "platform/display/picture.h"
#include "ui/theme.h"

// The plain pieces that screens are laid out with. None of them takes a tap.
namespace velmora::ui {

/// A rounded plate.
class Panel : public Node {
public:
    explicit Panel(QRectF box, QColor colour = paper, double radius = 20, double lip = 0);
    void setColour(QColor colour);
    QColor colour() const { return colour_; }
    void setOutline(QColor colour, double width = 3);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QColor colour_;
    double radius_;
    double lip_;
    QColor outline_;
    double outlineWidth_ = 0;
};

/// A picture on a disc. A gold disc turns violet under a gold picture, so that the picture stands out.
class Badge : public Panel {
public:
    Badge(const QString& picture, QRectF box, QColor colour = gold);
    Picture& picture;
};

/// A screen's title, at the top in the middle unless it is given a box.
class Ribbon : public Panel {
public:
    explicit Ribbon(const QString& words, QColor colour = violet, QRectF box = {200, 10, 400, 56});
    Text& label;
};

/// A picture and a short value, such as the coin balance.
class Pill : public Panel {
public:
    Pill(const QString& picture, const QString& value, QRectF box, QColor colour = shade);
    Text& label;
};

/// A picture over a sentence or two, on a card: what a screen says while it waits, or when it has nothing to show.
class NoteCard : public Panel {
public:
    static constexpr QSizeF cardSize{420, 204};

    NoteCard(const QString& picture, const QString& words, QPointF centre);
    /// A card of its own size, such as a tile's place in a grid; one lower than the usual card has its picture beside
    /// the words.
    NoteCard(const QString& picture, const QString& words, QRectF box);
    Text& message;
};

/// A short piece of news beside what it is about, such as a card being ready: flat, with a thin edge and no lip, so
/// that nobody takes it for a button.
class Notice : public Panel {
public:
    Notice(const QString& picture, const QString& words, QRectF box);
    Text& label;
    Picture& picture;
};

class Belt : public Node {
public:
    Belt(QColor colour, QRectF box);
    void setColour(QColor colour);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QColor colour_;
};

} // namespace velmora::ui
