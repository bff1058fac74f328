#include "platform/display/text.h"

#include "platform/display/picture.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmapCache>
#include <QSemaphore>
#include <QTextBlock>
#include <QTextDocument>
#include <QThreadPool>

namespace velmora {
namespace {

/// The reading face leaves room for stacked accents that we never use, so lines are set and measured by our own rule.
constexpr double ascentInEms = 0.98;
constexpr double descentInEms = 0.3;
constexpr double smallestShrink = 0.1;
/// The painter keeps the letters of type up to this many pixels high; larger ones it fills as shapes at every frame.
constexpr double largestKeptLetters = 64;

/// A document that fetches nothing, whatever its markup names.
class ClosedDocument final : public QTextDocument {
    QVariant loadResource(int, const QUrl&) override { return QImage(); }
};

/// Plain lines are evenly spaced; marked-up ones grow with the type in them.
QTextBlockFormat lineSpacing(const QFont& font, bool rich) {
    const double height = (ascentInEms + descentInEms) * font.pixelSize();
    QTextBlockFormat spacing;
    if (rich)
        spacing.setLineHeight(100 * std::min(1.0, 1.08 * height / QFontMetricsF(font).height()),
                              QTextBlockFormat::ProportionalHeight);
    else
        spacing.setLineHeight(height, QTextBlockFormat::FixedHeight);
    return spacing;
}

/// From the top of the first line's letters to the bottom of the last one's, in the document's space.
QRectF lettersOf(const QTextDocument& document) {
    document.size(); // finishes the layout
    const QFontMetricsF metrics(document.defaultFont());
    const double em = document.defaultFont().pixelSize();
    const QTextLayout& firstBlock = *document.firstBlock().layout();
    const QTextLayout& lastBlock = *document.lastBlock().layout();
    if (firstBlock.lineCount() == 0 || lastBlock.lineCount() == 0)
        return {};
    const QTextLine first = firstBlock.lineAt(0);
    const QTextLine last = lastBlock.lineAt(lastBlock.lineCount() - 1);
    const double top = firstBlock.position().y() + first.y() + first.ascent() -
                       ascentInEms * em * std::max(1.0, first.ascent() / metrics.ascent());
    const double bottom = lastBlock.position().y() + last.y() + last.ascent() +
                          descentInEms * em * std::max(1.0, last.descent() / metrics.descent());
    return {0, top, document.idealWidth(), bottom - top};
}

double heightOf(const QTextDocument& document) {
    return lettersOf(document).height();
}

/// The words in a document of their own, not yet given a width.
std::unique_ptr<QTextDocument> documentOf(const QString& text, bool rich, const TextStyle& style) {
    auto document = std::make_unique<ClosedDocument>();
    QTextOption option(style.align & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WordWrap);
    option.setUseDesignMetrics(true);
    document->setUndoRedoEnabled(false);
    document->setDocumentMargin(0);
    document->setDefaultTextOption(option);
    document->setDefaultFont(style.font());
    if (rich)
        document->setHtml(text);
    else
        document->setPlainText(text);

    QTextCursor all(document.get());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(lineSpacing(document->defaultFont(), rich));
    return document;
}

/// Runs `work` on the one thread that lays words out off the painting thread, and waits for it. Each thread that sets
/// type keeps caches of fonts and letters of its own: on whichever of the pool's threads makes a bitmap, they would
/// be filled again and again, once for each.
void onWordsThread(const std::function<void()>& work) {
    struct WordsThread : QThreadPool {
        WordsThread() {
            setMaxThreadCount(1);
            setExpiryTimeout(-1);
        }
    };
    static WordsThread words;
    QSemaphore done;
    words.start([&] {
        work();
        done.release();
    });
    done.acquire();
}

} // namespace

QFont TextStyle::font() const {
    const bool installed = face == titleFace || face == readingFace || QFontDatabase::hasFamily(face);
    QFont font({installed ? face : readingFace, readingFace, "Lohit Devanagari", "DejaVu Sans"});
    font.setPixelSize(std::max(size, 1));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

Text::Text(const QString& text, QRectF box, TextStyle style) : Node(box), text_(text), style_(std::move(style)) {
    setPaints();
}

Text::~Text() = default;

void Text::setText(const QString& text) {
    if (text == text_ && !rich_)
        return;
    text_ = text;
    rich_ = false;
    changed();
}

void Text::setRichText(const QString& markup) {
    text_ = markup;
    rich_ = true;
    changed();
}

void Text::setStyle(TextStyle style) {
    style_ = std::move(style);
    changed();
}

void Text::changed() {
    document_.reset();
    forgetCopy();
    update();
}

void Text::forgetCopy() {
    if (!shownKey_.isEmpty())
        QPixmapCache::remove(std::exchange(shownKey_, {}));
}

void Text::retire() {
    forgetCopy();
    Node::retire();
}

QString Text::readableText() const {
    return rich_ ? layout().toPlainText() : text_;
}

QTextDocument& Text::layout() const {
    if (document_ && laidOutFor_ == size())
        return *document_;
    laidOutFor_ = size();
    document_ = documentOf(text_, rich_, style_);
    QTextDocument& document = *document_;
    // Shrinking scales the whole document, so sizes given in the markup shrink too.
    for (shrink_ = 1;; shrink_ *= 0.95) {
        document.setTextWidth(size().width() / shrink_);
        const bool fits = document.idealWidth() <= document.textWidth() + 0.5 &&
                          heightOf(document) * shrink_ <= size().height() + 0.2 * style_.size;
        if (fits || shrink_ < smallestShrink)
            return document;
    }
}

QPointF Text::origin() const {
    const double spare = size().height() - heightOf(layout()) * shrink_;
    return {0, style_.align & Qt::AlignVCenter ? spare / 2 : style_.align & Qt::AlignBottom ? spare : 0};
}

QRectF Text::wordsRect() const {
    const double width = layout().idealWidth() * shrink_;
    const double spare = size().width() - width;
    const double left = style_.align & Qt::AlignHCenter ? spare / 2 : style_.align & Qt::AlignRight ? spare : 0;
    return {left, origin().y(), width, heightOf(layout()) * shrink_};
}

double Text::fittedSize() const {
    layout();
    return style_.size * shrink_;
}

void Text::fitHeight() {
    setBox({pos(), QSizeF(size().width(), 1e6)});
    setBox({pos(), QSizeF(size().width(), std::ceil(wordsRect().height()))});
}

void Text::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    if (text_.isEmpty())
        return;
    const QTransform& device = painter->deviceTransform();
    if (fittedSize() * std::hypot(device.m11(), device.m12()) <= largestKeptLetters) {
        if (!preparing::gathers())
            drawWords(*painter);
        return;
    }

    // Large type is drawn once for each size into a bitmap, and copied from then on; only the size now shown is kept.
    const QRectF area = boundingRect();
    const QString identity = QString("text %1 %2 %3 %4 %5 %6 %7x%8 ")
                                 .arg(rich_)
                                 .arg(style_.face)
                                 .arg(style_.size)
                                 .arg(QString::number(style_.colour.rgba(), 16))
                                 .arg(style_.bold)
                                 .arg(style_.align)
                                 .arg(size().width())
                                 .arg(size().height()) +
                             text_;
    std::function<void(QPainter&)> draw = [this](QPainter& into) { drawWords(into); };
    // Before the frame the bitmap is made on the pool, from words laid out again in a document of the worker's own:
    // this one and its fonts belong to the painting thread.
    if (preparing::gathers())
        draw = [text = text_, rich = rich_, style = style_, width = layout().textWidth(),
                placing = placing()](QPainter& into) {
            onWordsThread([&] {
                const std::unique_ptr<QTextDocument> own = documentOf(text, rich, style);
                own->setTextWidth(width);
                drawWords(into, *own, placing);
            });
        };
    const QString key = paintDrawn(*painter, identity, area, draw);
    // One made before the frame, as for growing, is not shown yet.
    if (preparing::gathers() && !shownKey_.isEmpty())
        return;
    if (key != shownKey_)
        forgetCopy();
    shownKey_ = key;
}

QPixmap Text::bitmap() const {
    QPixmap pixmap;
    QPixmapCache::find(shownKey_, &pixmap);
    return pixmap;
}

Text::Placing Text::placing() const {
    const QTextDocument& document = layout();
    return {origin(), shrink_, lettersOf(document).top(), style_.colour};
}

void Text::drawWords(QPainter& painter) const {
    drawWords(painter, layout(), placing());
}

void Text::drawWords(QPainter& painter, const QTextDocument& document, const Placing& placing) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, placing.colour);
    painter.save();
    painter.translate(placing.origin);
    painter.scale(placing.shrink, placing.shrink);
    painter.translate(0, -placing.lettersTop);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace velmora
