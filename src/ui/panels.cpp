#include "ui/panels.h"

#include <algorithm>

#include "platform/display/picture.h"
#include "ui/painting.h"

namespace velmora::ui {

Panel::Panel(QRectF box, QColor colour, double radius, double lip)
    : Node(box), colour_(colour), radius_(radius), lip_(lip) {
    setPaints();
}

void Panel::setColour(QColor colour) {
    colour_ = colour;
    update();
}

void Panel::setOutline(QColor colour, double width) {
    outline_ = colour;
    outlineWidth_ = width;
    update();
}

void Panel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    paintSlab(*painter, rect(), colour_, radius_, lip_, outline_, outlineWidth_);
}

namespace {

/// Pictures that are mostly gold themselves, and would melt into a gold disc.
bool isGolden(const QString& picture) {
    static const QStringList golden{
        "coin", "trophy",     "glowing-star", "star",         "locked",          "locked-with-key",
        "key",  "light-bulb", "bell",         "sports-medal", "1st-place-medal", "crown"};
    return golden.contains(picture);
}

} // namespace

Badge::Badge(const QString& name, QRectF box, QColor colour)
    : Panel(box, colour == gold && isGolden(name) ? violet : colour, box.height()),
      picture(add<Picture>(name, around(rect().center(), box.width() * 0.72, box.height() * 0.72))) {}

Ribbon::Ribbon(const QString& words, QColor colour, QRectF box)
    : Panel(box, colour, 26, 5),
      label(addNamed<Text>("title", words, rect().adjusted(18, 2, -18, -7), title(26, textOn(colour)))) {}

Pill::Pill(const QString& picture, const QString& value, QRectF box, QColor colour)
    : Panel(box, colour, box.height()),
      label(addNamed<Text>("value", value, rect().adjusted(box.height() + 2, 0, -10, 0),
                           title(20, textOn(colour)).left())) {
    add<Picture>(picture, QRectF(8, 6, box.height() - 12, box.height() - 12));
}

NoteCard::NoteCard(const QString& picture, const QString& words, QPointF centre)
    : NoteCard(picture, words, around(centre, cardSize.width(), cardSize.height())) {}

namespace {

bool isLow(QRectF box) {
    return box.height() < NoteCard::cardSize.height();
}

/// The picture's side: as on the usual card, or what a low card's height leaves.
double notePicture(QRectF box) {
    return isLow(box) ? std::min(84.0, box.height() - 40) : 84;
}

QRectF noteWords(QRectF box) {
    if (isLow(box))
        return QRectF(20 + notePicture(box) + 16, 14, box.width() - notePicture(box) - 56, box.height() - 28);
    return QRectF(20, 110, box.width() - 40, box.height() - 124);
}

} // namespace

NoteCard::NoteCard(const QString& picture, const QString& words, QRectF box)
    : Panel(box, paper, 24, 5),
      message(addNamed<Text>("message", words, noteWords(box), isLow(box) ? body(20).left() : body(21))) {
    const double side = notePicture(box);
    add<Picture>(picture, isLow(box) ? around({20 + side / 2, box.height() / 2}, side, side)
                                     : around({box.width() / 2, 62}, side, side));
}

Notice::Notice(const QString& name, const QString& words, QRectF box)
    : Panel(box, tint, 16),
      label(addNamed<Text>("words", words, rect().adjusted(box.height() - 2, 4, -10, -4), title(18).left())),
      picture(add<Picture>(name, around({box.height() / 2, box.height() / 2}, box.height() - 24, box.height() - 24))) {
    setOutline(violet, 2);
}

Belt::Belt(QColor colour, QRectF box) : Node(box), colour_(colour) {
    setPaints();
}

void Belt::setColour(QColor colour) {
    colour_ = colour;
    update();
}

void Belt::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The knot and the ends lie over the band, which would show through them in a fading copy. The copy is still
    // made before the frame, for when the fading ends.
    if (painter->opacity() < 1 && !preparing::gathers())
        return paintBelt(*painter, rect(), colour_);
    // Otherwise a belt is drawn once for each size on screen, like a slab, and copied.
    const QString identity =
        QString("belt %1 %2x%3").arg(QString::number(colour_.rgba(), 16)).arg(rect().width()).arg(rect().height());
    paintDrawn(*painter, identity, rect(),
               [box = rect(), colour = colour_](QPainter& into) { paintBelt(into, box, colour); });
}

} // namespace velmora::ui
