/*
 * Builds the pressable controls. A slab paints the coloured shape and its lip, while a child node,
 * `face`, carries the words, glyph or picture. A press shifts `face` down, and painting reads its
 * y back, so shape and contents sink together. Layout is worked out from the face's size at
 * construction; a tile can be laid out again later to free a strip at its bottom.
 */
#include "ui/buttons.h"

#include "platform/display/drawing.h"
#include "platform/media/sound.h"
#include "ui/panels.h"

namespace velmora::ui {
namespace {

constexpr double lip = 5;
// Less than `lip`, so a pressed slab still shows 1 unit of lip.
constexpr double sink = 4;

QRectF faceOf(QRectF box) {
    return {0, 0, box.width(), box.height() - lip};
}

double captionHeight(QRectF face) {
    return std::clamp(face.height() * 0.3, 30.0, 54.0);
}

// When height is the limit, the disc runs from 12 below the face's top to 2 above the caption. A
// face of 200 by 195 has a caption of 54, so room is 141, the side 127 and the centre at y 75.5.
QRectF discOf(QRectF face) {
    const double room = face.height() - captionHeight(face);
    const double side = std::min(room - 14, face.width() - 24);
    return around({face.center().x(), room / 2 + 5}, side, side);
}

} // namespace

Slab::Slab(const QString& name, QRectF box, QColor colour, double radius)
    : Node(box), face(add(faceOf(box))), colour_(colour), radius_(radius) {
    setObjectName(name);
    setPaints();
}

void Slab::setColour(QColor colour) {
    colour_ = colour;
    update();
}

void Slab::setAvailable(bool available) {
    setEnabled(available);
    setOpacity(available ? 1 : 0.45);
}

void Slab::showPressed(bool pressed) {
    // The face is at 0 only at rest, so a repeated press while it is sunk makes no second sound.
    if (pressed && face.y() == 0 && takesTaps())
        sound::play("tap");
    face.setY(pressed ? sink : 0);
    update();
}

void Slab::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    // The top drops by as much as the lip shrinks, so the face keeps its height: a box 64 high
    // shows 59 of face at rest, and 64 - 4 - 1 = 59 when pressed.
    const QRectF slab = rect().adjusted(0, face.y(), 0, 0);
    paintSlab(*painter, slab, colour_, radius_, lip - face.y());
    if (glossy_)
        paintSlab(*painter, {10, slab.top() + 5, slab.width() - 20, face.size().height() * 0.3}, {255, 255, 255, 40},
                  9);
}

Button::Button(const QString& name, const QString& words, QRectF box, QColor colour, const QString& picture)
    : Slab(name, box, colour), label(face.add<Text>(words, face.rect().adjusted(10, 2, -10, -2),
                                                    title(box.height() < 56 ? 20 : 23, textOn(colour)))) {
    addGloss();
    if (picture.isEmpty())
        return;
    const double side = std::min(face.size().height() - 14, 44.0);
    face.add<Picture>(picture, around({14 + side / 2, face.rect().center().y()}, side, side));
    label.setBox(face.rect().adjusted(side + 18, 2, -10, -2));
}

RoundButton::RoundButton(const QString& name, Glyph glyph, QRectF box, QColor colour)
    : Slab(name, box, colour, box.height()) {
    const double side = face.size().height() * 0.5;
    face.add<Drawing>(face.rect(), [=](QPainter& painter, QRectF area) {
        paintGlyph(painter, glyph, around(area.center(), side, side), textOn(colour));
    });
}

RoundButton::RoundButton(const QString& name, const QString& picture, QRectF box, QColor colour)
    : Slab(name, box, colour, box.height()) {
    const double side = face.size().height() * 0.64;
    face.add<Picture>(picture, around(face.rect().center(), side, side));
}

Tile::Tile(const QString& name, const QString& pictureName, const QString& caption, QRectF box, QColor colour)
    : Slab(name, box, colour, 22), badge(face.add<Badge>(pictureName, discOf(face.rect()), QColor(255, 255, 255, 228))),
      picture(badge.picture),
      label(face.add<Text>(caption, face.rect().adjusted(8, face.size().height() - captionHeight(face.rect()), -8, -3),
                           title(box.height() < 150 ? 19 : 25, textOn(colour)))) {}

QRectF Tile::makeRoomBelow(double height) {
    const QRectF above = face.rect().adjusted(0, 0, 0, -height);
    const QRectF disc = discOf(above);
    badge.setBox(disc);
    // The picture has a box of its own, so it is resized here with the same 0.72 share that the
    // badge's constructor uses.
    picture.setBox(around(badge.rect().center(), disc.width() * 0.72, disc.height() * 0.72));
    label.setBox(above.adjusted(8, above.height() - captionHeight(above), -8, -3));
    return QRectF(0, above.bottom(), face.size().width(), height);
}

} // namespace velmora::ui
