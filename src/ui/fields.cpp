/*
 * Provides the typing field and the tick box, and decides which field of a form gets the keyboard.
 * The search for a focused field feeds the choice of the next one, so that typing already under
 * way in the form is left alone. Tick boxes hold their own state, and become a single choice when
 * their change callbacks are tied together.
 */
#include "ui/fields.h"

#include "platform/display/drawing.h"
#include "platform/media/sound.h"
#include "ui/motion.h"
#include "ui/painting.h"

#include <QGraphicsScene>

namespace velmora::ui {

TextField::TextField(const QString& name, QRectF box, const QString& placeholder, TextInput::Lines lines)
    : Panel(box, white, 16),
      input(addNamed<TextInput>(
          name, lines == TextInput::OneLine ? rect().adjusted(16, 0, -12, 0) : rect().adjusted(12, 6, -12, -6),
          body(lines == TextInput::OneLine ? 22 : 19).left(), lines)) {
    setOutline(violet);
    input.setPlaceholder(placeholder);
}

void TextField::refuse() {
    shake(*this);
    input.takeKeyboard();
}

TextInput* fieldWithKeyboard(Node& form) {
    QGraphicsScene* scene = form.scene();
    if (!scene)
        return nullptr;
    // Focus may sit on an item inside the field, so the walk goes up through the parents. The
    // first field met settles the answer, even when it belongs to another form.
    for (QGraphicsItem* item = scene->focusItem(); item; item = item->parentItem())
        if (auto* field = dynamic_cast<TextInput*>(item))
            return form.isAncestorOf(field) ? field : nullptr;
    return nullptr;
}

void readyForTyping(Node& form, const TextInput* evenFrom) {
    if (!form.isAlive())
        return;
    // A null `evenFrom` matches no field, so by default any field of the form that is being typed
    // in keeps the keyboard.
    if (const TextInput* typing = fieldWithKeyboard(form); typing && typing != evenFrom)
        return;
    const std::vector<TextInput*> fields = TextInput::fieldsIn(form);
    // With every field filled, as when a form shows what is known already, the first one takes it.
    const auto empty = std::ranges::find_if(fields, [](TextInput* field) { return field->text().isEmpty(); });
    if (empty != fields.end())
        (*empty)->takeKeyboard();
    else if (!fields.empty() && fields.front() != evenFrom)
        fields.front()->takeKeyboard();
}

TickBox::TickBox(const QString& name, const QString& words, QRectF box, const QString& picture) : Panel(box, tint, 16) {
    setObjectName(name);
    const double middle = box.height() / 2;
    if (!picture.isEmpty())
        add<Picture>(picture, around({32, middle}, 38, 38));
    add<Text>(words, rect().adjusted(picture.isEmpty() ? 16 : 60, 2, -48, -2), title(20).left());
    add<Drawing>(around({box.width() - 28, middle}, 32, 32), [this](QPainter& painter, QRectF area) {
        painter.setPen(ticked_ ? QPen(Qt::NoPen) : roundPen(muted, 2));
        painter.setBrush(ticked_ ? green : white);
        painter.drawEllipse(area.center(), 14, 14);
        if (ticked_)
            paintGlyph(painter, Glyph::Tick, around(area.center(), 18, 18), white);
    });
    onTap([this] {
        sound::play("tap");
        // The state is turned over before the callback runs, so the callback hears the new value.
        setTicked(!ticked_);
        if (changed_)
            changed_(ticked_);
    });
}

// Does not call `changed_`, which lets `group` set its boxes from inside a change callback without
// starting another round.
void TickBox::setTicked(bool ticked) {
    ticked_ = ticked;
    setOutline(violet, ticked ? 3 : 0);
}

// Takes the place of a callback set earlier with `onChange`. Each callback holds its own copy of
// the list, so the caller's vector may go, but the boxes must stay.
void TickBox::group(const std::vector<TickBox*>& boxes, std::function<void(int)> chosen) {
    for (int index = 0; TickBox * box : boxes)
        box->onChange([boxes, box, chosen, index = index++](bool) {
            // Tapping the box that is already ticked has just cleared it; this loop ticks it
            // again, so a tap always leaves one choice.
            for (TickBox* other : boxes)
                other->setTicked(other == box);
            if (chosen)
                chosen(index);
        });
}

} // namespace velmora::ui
