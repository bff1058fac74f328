#include "platform/display/text_input.h"

#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace velmora {

TextInput::TextInput(QRectF box, const TextStyle& style, Lines lines)
    : Node(box), proxy_(new QGraphicsProxyWidget(this)) {
    QWidget* editor = nullptr;
    if (lines == OneLine) {
        editor = line_ = new QLineEdit;
        line_->setFrame(false);
        line_->setAlignment(style.align);
        connect(line_, &QLineEdit::textEdited, this, &TextInput::edited);
        connect(line_, &QLineEdit::returnPressed, this, [this] {
            if (entered_ && isAlive())
                Action{entered_}();
        });
    } else {
        editor = page_ = new QPlainTextEdit;
        page_->setFrameShape(QFrame::NoFrame);
        page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(page_, &QPlainTextEdit::textChanged, this, &TextInput::edited);
    }

    QColor faded = style.colour;
    faded.setAlphaF(0.7F);
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    palette.setColor(QPalette::Text, style.colour);
    palette.setColor(QPalette::PlaceholderText, faded);
    editor->setPalette(palette);
    editor->setFont(style.font());
    editor->setAttribute(Qt::WA_TranslucentBackground);
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    editor->setFixedSize(box.size().toSize());
    proxy_->setWidget(editor);

    onTap([this] { takeKeyboard(); });
    onPress([this](Pointer& pointer) {
        const QPoint point = mapFromScene(pointer.start).toPoint();
        if (line_)
            line_->setCursorPosition(line_->cursorPositionAt(point));
        else
            page_->setTextCursor(page_->cursorForPosition(point));
    });
}

QString TextInput::text() const {
    return line_ ? line_->text() : page_->toPlainText();
}

void TextInput::setText(const QString& text) {
    if (line_)
        return line_->setText(text);
    const QSignalBlocker quiet(page_);
    page_->setPlainText(text);
    page_->moveCursor(QTextCursor::End);
}

void TextInput::setPlaceholder(const QString& text) {
    line_ ? line_->setPlaceholderText(text) : page_->setPlaceholderText(text);
}

void TextInput::setMaximumLength(int letters) {
    maximumLength_ = letters;
    if (line_)
        line_->setMaxLength(letters);
}

void TextInput::allowOnlyDigits() {
    if (line_)
        line_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line_));
}

void TextInput::takeKeyboard() {
    proxy_->setFocus(Qt::MouseFocusReason);
}

QString TextInput::readableText() const {
    return !text().isEmpty() ? text() : line_ ? line_->placeholderText() : page_->placeholderText();
}

void TextInput::edited() {
    if (text().size() > maximumLength_)
        setText(text().left(maximumLength_));
    if (edited_ && isAlive())
        Action{edited_}();
}

} // namespace velmora
