#pragma once

#include "platform/display/text.h"

class QGraphicsProxyWidget;
class QLineEdit;
class QPlainTextEdit;

namespace velmora {

/// The system's own text editing, without a look: a tap gives it the keyboard.
class TextInput : public Node {
public:
    enum Lines { OneLine, ManyLines };

    TextInput(QRectF box, const TextStyle& style, Lines lines = OneLine);

    QString text() const;
    void setText(const QString& text);
    /// Shown while nothing is typed. It is never part of `text()`.
    void setPlaceholder(const QString& text);
    void setMaximumLength(int letters);
    void allowOnlyDigits();
    /// Called when the user changes the text.
    void onEdit(Action action) { edited_ = std::move(action); }
    /// Called when the user presses Enter in a one-line input.
    void onEnter(Action action) { entered_ = std::move(action); }
    void takeKeyboard();
    /// Gives the keyboard to the next field of the same form, or the one before, in reading order, as Tab and
    /// Shift+Tab do. A form is the nearest ancestor of the field with keyboard that holds other fields too.
    /// Says whether the scene had a field with the keyboard.
    static bool moveKeyboard(QGraphicsScene& scene, bool forward);
    /// The fields under `form` that could take the keyboard now, in reading order: by rows from the top, and from the
    /// left within a row.
    static std::vector<TextInput*> fieldsIn(Node& form);

    QString readableText() const override;

private:
    void edited();
    void entered();

    QGraphicsProxyWidget* proxy_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* page_ = nullptr;
    int maximumLength_ = 2000;
    Action edited_;
    Action entered_;
};

} // namespace velmora
