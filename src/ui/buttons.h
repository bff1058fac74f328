#pragma once

#include "platform/display/picture.h"
#include "ui/painting.h"
#include "ui/panels.h"

namespace velmora::ui {

inline constexpr QColor Primary = gold;
inline constexpr QColor Quiet = tint;

/// A slab with a darker lip that sinks when pressed. What it shows goes on `face`. Arm it with `onTap`.
class Slab : public Node {
public:
    Slab(const QString& name, QRectF box, QColor colour, double radius = 18);

    void setColour(QColor colour);
    /// Whether it is the main action, which only gold marks.
    bool isMain() const { return colour_ == Primary; }
    /// Greys the slab out and keeps taps from it, or brings it back.
    void setAvailable(bool available);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

    Node& face;

protected:
    void showPressed(bool pressed) override;
    void addGloss() { glossy_ = true; }

private:
    QColor colour_;
    double radius_;
    bool glossy_ = false;
};

/// A slab with words, and a picture before them if it is given one.
class Button : public Slab {
public:
    Button(const QString& name, const QString& words, QRectF box, QColor colour = Primary, const QString& picture = {});
    Text& label;
};

/// A round slab with a glyph or a picture.
class RoundButton : public Slab {
public:
    static constexpr QRectF topLeft{12, 10, 56, 58};
    static constexpr QRectF topRight{732, 10, 56, 58};

    RoundButton(const QString& name, Glyph glyph, QRectF box = topLeft, QColor colour = paper);
    RoundButton(const QString& name, const QString& picture, QRectF box, QColor colour = paper);
};

/// The one close control of dialogs, sheets and screens: a cross on a round paper slab.
class CloseButton : public RoundButton {
public:
    explicit CloseButton(const QString& name, QRectF box = topRight) : RoundButton(name, Glyph::Close, box, paper) {}
};

/// A large choice: a picture on a disc above its caption.
class Tile : public Slab {
public:
    Tile(const QString& name, const QString& picture, const QString& caption, QRectF box, QColor colour);
    /// Shrinks the picture and lifts the caption, so that a strip of the face this high stays free at its bottom.
    /// Gives that strip, in the face's space.
    QRectF makeRoomBelow(double height);

    Badge& badge;
    Picture& picture;
    Text& label;
};

} // namespace velmora::ui
