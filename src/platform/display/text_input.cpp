/*
 * Puts one of Qt's own editors into the scene through a proxy item, so that it behaves as a node.
 * The constructor makes either `line_` or `page_` and leaves the other null, and the methods
 * choose their path by testing `line_`. What the user types arrives in `edited()`, which cleans
 * and shortens it before running the edit action. Keyboard movement climbs from the focused proxy
 * to its field, then through the ancestors until one holds a second field or blocks.
 */
#include "platform/display/text_input.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace velmora {
namespace {

/// The marks that turn the direction of the text around them, by which a name could read as another in a list.
bool isDirectionControl(QChar letter) {
    const char16_t code = letter.unicode();
    // The Unicode embeddings and overrides, then the isolates, then the left-to-right,
    // right-to-left and Arabic letter marks.
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E ||
           code == 0x200F || code == 0x061C;
}

} // namespace

TextInput::TextInput(QRectF box, const TextStyle& style, Lines lines)
    : Node(box), proxy_(new QGraphicsProxyWidget(this)) {
    QWidget* editor = nullptr;
    if (lines == OneLine) {
        editor = line_ = new QLineEdit;
        line_->setFrame(false);
        line_->setAlignment(style.align);
        // `textEdited` is emitted for the user's changes only, so the `setText()` inside
        // `edited()` does not bring it back here.
        connect(line_, &QLineEdit::textEdited, this, &TextInput::edited);
        connect(line_, &QLineEdit::returnPressed, this, &TextInput::entered);
    } else {
        editor = page_ = new QPlainTextEdit;
        page_->setFrameShape(QFrame::NoFrame);
        page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab has to leave the page for the next field, not be typed into it.
        page_->setTabChangesFocus(true);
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
    // The proxy takes ownership of the editor, so `line_` and `page_` are plain pointers that live
    // as long as the proxy.
    proxy_->setWidget(editor);

    onTap([this] { takeKeyboard(); });
    onPress([this](Pointer& pointer) {
        // The proxy sits at the node's origin, so a point in the node's space is also one in the
        // editor's.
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
    // `textChanged` also fires for changes made by code. Unblocked, it would call `edited()` and
    // run the edit action for text the user did not type.
    const QSignalBlocker quiet(page_);
    page_->setPlainText(text);
    page_->moveCursor(QTextCursor::End);
}

void TextInput::setPlaceholder(const QString& text) {
    line_ ? line_->setPlaceholderText(text) : page_->setPlaceholderText(text);
}

void TextInput::setMaximumLength(int letters) {
    // A page has no limit of its own, so `edited()` applies this one after each change.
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

void TextInput::entered() {
    if (!isAlive())
        return;
    // Runs a copy, as the handler may replace `entered_` while it runs. A handler set here takes
    // precedence over the enter control.
    if (entered_)
        return Action{entered_}();
    if (Node* control = enterControl())
        control->activate();
}

namespace {

/// The fields under `node` that could take the keyboard now.
void collectFields(Node& node, std::vector<TextInput*>& fields) {
    // A hidden or disabled node rules out its whole subtree, not just itself.
    if (!node.isVisible() || !node.isEnabled())
        return;
    if (auto* field = dynamic_cast<TextInput*>(&node))
        fields.push_back(field);
    for (Node* child : node.childNodes())
        collectFields(*child, fields);
}

} // namespace

std::vector<TextInput*> TextInput::fieldsIn(Node& form) {
    std::vector<TextInput*> fields;
    collectFields(form, fields);
    const auto place = [](TextInput* field) {
        const QPointF corner = field->mapToScene(QPointF());
        // Rounding to steps of 8 puts slightly uneven fields in one row: tops at 97 and 99 both
        // give 12 and are ordered by x, while 100 gives 13, the next row.
        return std::pair(qRound(corner.y() / 8), corner.x());
    };
    std::ranges::stable_sort(fields, {}, place);
    return fields;
}

bool TextInput::moveKeyboard(QGraphicsScene& scene, bool forward) {
    TextInput* current = nullptr;
    // The focus item is the proxy inside the field, so the field itself is found among its
    // parents.
    for (QGraphicsItem* item = scene.focusItem(); item && !current; item = item->parentItem())
        current = dynamic_cast<TextInput*>(item);
    if (!current)
        return false;
    // A form goes no further than what blocks the stage beneath it, such as a dialog over its dim.
    const auto blocks = [](Node& node) {
        const std::vector<Node*> children = node.childNodes();
        return node.isBlocking() || std::ranges::any_of(children, [](Node* child) { return child->isBlocking(); });
    };
    std::vector<TextInput*> fields;
    for (Node* form = current->parentNode(); form && fields.size() < 2; form = form->parentNode()) {
        fields = fieldsIn(*form);
        if (blocks(*form))
            break;
    }
    // A lone field keeps the keyboard, and the answer is still true because the scene had a
    // focused field.
    if (fields.size() < 2)
        return true;
    const auto at = std::ranges::find(fields, current) - fields.begin();
    const auto count = static_cast<std::ptrdiff_t>(fields.size());
    // Wraps at both ends. With three fields, forward from 2 gives 3 % 3 = 0, and back from 0 gives
    // 2 % 3 = 2; adding `count - 1` avoids a negative remainder.
    TextInput* next = fields[static_cast<std::size_t>((at + (forward ? 1 : count - 1)) % count)];
    next->proxy_->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (next->line_)
        next->line_->selectAll();
    return true;
}

void TextInput::edited() {
    QString typed = text();
    typed.removeIf(isDirectionControl);
    // Text is written back only when it has to change, because `setText()` moves the cursor to the
    // end and would disturb typing in the middle.
    if (typed != text() || typed.size() > maximumLength_)
        setText(typed.left(maximumLength_));
    if (edited_ && isAlive())
        Action{edited_}();
}

} // namespace velmora
