#pragma once

#include "platform/display/node.h"

#include <QFont>

class QTextDocument;

namespace velmora {

inline constexpr const char* titleFace = "Quicksand";
inline constexpr const char* readingFace = "Andika";

struct TextStyle {
    /// A typeface that is not installed gives the reading face.
    QString face = readingFace;
    int size = 20;
    QColor colour = Qt::black;
    bool bold = false;
    Qt::Alignment align = Qt::AlignCenter;

    TextStyle sized(int pixels) const { return {face, pixels, colour, bold, align}; }
    TextStyle coloured(QColor other) const { return {face, size, other, bold, align}; }
    TextStyle aligned(Qt::Alignment other) const { return {face, size, colour, bold, other}; }
    TextStyle left() const { return aligned(Qt::AlignLeft | Qt::AlignVCenter); }
    TextStyle right() const { return aligned(Qt::AlignRight | Qt::AlignVCenter); }
    TextStyle emboldened() const { return {face, size, colour, true, align}; }
    QFont font() const;
};

/// Words in a box. They wrap, and shrink until they fit; they are never cut.
class Text : public Node {
public:
    Text(const QString& text, QRectF box, TextStyle style);
    ~Text() override;

    void setText(const QString& text);
    /// Takes b, i, u, sup, sub, br, p and font. Text from outside must go through `toHtmlEscaped()` first.
    void setRichText(const QString& markup);
    void setStyle(TextStyle style);

    const QString& text() const { return text_; }
    const TextStyle& style() const { return style_; }
    QString readableText() const override;

    /// Where the words lie, in the node's own space.
    QRectF wordsRect() const;
    /// The size of the type after shrinking.
    double fittedSize() const;
    /// Makes the box as high as the words need at their full size.
    void fitHeight();

    QRectF boundingRect() const override { return rect().adjusted(-2, -style_.size / 4.0, 2, style_.size / 4.0); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    /// The bitmap that large type was last drawn from, or asked for before a frame; none for smaller type.
    QPixmap bitmap() const;

protected:
    void retire() override;

private:
    /// Where laid-out words are drawn: the corner of their box, their shrink and the top of their letters.
    struct Placing {
        QPointF origin;
        double shrink = 1;
        double lettersTop = 0;
        QColor colour;
    };

    void changed();
    Placing placing() const;
    void drawWords(QPainter& painter) const;
    static void drawWords(QPainter& painter, const QTextDocument& document, const Placing& placing);
    /// Drops the bitmap of large type made for the words as they were.
    void forgetCopy();
    /// Lays the words out if that has not been done for the box as it is.
    QTextDocument& layout() const;
    QPointF origin() const;

    QString text_;
    bool rich_ = false;
    TextStyle style_;
    mutable std::unique_ptr<QTextDocument> document_;
    mutable QSizeF laidOutFor_;
    mutable double shrink_ = 1;
    /// The cache key of the bitmap that large type was last drawn from.
    QString shownKey_;
};

} // namespace velmora
