#pragma once

#include "platform/display/text_input.h"
#include "ui/panels.h"

namespace velmora::ui {

/// A box to type in.
class TextField : public Panel {
public:
    TextField(const QString& name, QRectF box, const QString& placeholder = "Click here",
              TextInput::Lines lines = TextInput::OneLine);

    /// What was typed, without blanks around it.
    QString text() const { return input.text().trimmed(); }
    /// Shakes the field and gives it the keyboard, to say that it wants something else.
    void refuse();

    TextInput& input;
};

/// The field under `form` that has the keyboard; null when none of them has it.
TextInput* fieldWithKeyboard(Node& form);

/// Puts the caret in the first empty field of the form, in reading order, or in its first field when all are filled,
/// as a form does when it opens, so that the first letters typed are not lost. A field of the form that has the
/// keyboard keeps it, unless it is `evenFrom`.
/// Nothing is typed into a field: its placeholder stays a placeholder.
void readyForTyping(Node& form, const TextInput* evenFrom = nullptr);

/// A choice that is ticked or not. A tap turns it over.
class TickBox : public Panel {
public:
    TickBox(const QString& name, const QString& words, QRectF box, const QString& picture = {});

    bool isTicked() const { return ticked_; }
    void setTicked(bool ticked);
    /// Called after a tap.
    void onChange(std::function<void(bool ticked)> changed) { changed_ = std::move(changed); }

    /// Makes the boxes one choice: a tap ticks one of them, clears the others and reports its index.
    static void group(const std::vector<TickBox*>& boxes, std::function<void(int index)> chosen = {});

private:
    bool ticked_ = false;
    std::function<void(bool)> changed_;
};

} // namespace velmora::ui
