/*
 * Lays out step texts and brings them in bit by bit. addWords makes a box that fits its words;
 * txtnd builds words or a fraction from such boxes, and txt sets these pieces side by side as one
 * line. smc splits its text in state 2, shows the title and starts a timer in state 3, and goes on
 * to state 4 when the last line is added. ansmc_10 uses that last state to fit its scrolling
 * window to the finished step.
 */
#include "topics/host/step_text.h"

#include "topics/host/exponent_markup.h"
#include "topics/host/question.h"
#include "topics/host/question_keys.h"
#include "ui/motion.h"

namespace velmora::topics {
namespace {

constexpr double spacing = 10;
constexpr double unbounded = 10'000;
constexpr int lineMs = 500;
constexpr int pieceMs = 200;

/// A text in a box of just its own size. One that is wider than `widest` is wrapped.
Text& addWords(Node& parent, const QString& name, const QString& markup, double widest = unbounded) {
    const TextStyle style = ui::body(key::sTextSize(), QColor::fromRgb(key::sTextColor())).left();
    auto& words = parent.addNamed<Text>(name, "", QRectF(0, 0, unbounded, unbounded), style);
    // The huge box lets the words run out on one line, so that their natural width can be measured
    // before the real box is set.
    words.setRichText(raiseExponents(markup));
    const double width = std::ceil(words.wordsRect().width());
    // Words 700 wide with a limit of 600 get a box of 580, and fitHeight then makes room for the
    // wrapped lines.
    words.setBox({0, 0, width > widest ? widest - 20 : width, 0});
    words.fitHeight();
    return words;
}

} // namespace

txtnd::txtnd(const QString& str) {
    const QStringList parts = str.split('/');
    Text& upper = addWords(*this, "str1_txt", parts.first());
    setBox(upper.rect());
    if (parts.size() == 1)
        return;

    Text& lower = addWords(*this, "str2_txt", parts[1]);
    const double width = std::max(upper.size().width(), lower.size().width());
    const double middle = upper.size().height() / 2;
    const auto& line = addNamed<ui::Panel>("linemc", QRectF(0, middle, width, 2), upper.style().colour);
    // The numerator rises above y 0 and the denominator hangs below the box. With a numerator 30
    // high, the line is at 15, the numerator at -20 and the denominator at 22.
    upper.setPos((width - upper.size().width()) / 2, -(middle + 5));
    lower.setPos((width - lower.size().width()) / 2, middle + line.size().height() + 5);
    // The box keeps the height of the numerator alone, so a caller that needs the full height must
    // measure the parts, as txt does.
    setBox({0, 0, width, upper.size().height()});
}

txt::txt(const QString& str) {
    const QStringList pieces = str.split("-$^$-");
    // A line without the piece separator is shown as plain words that may wrap, and a slash in it
    // does not make a fraction.
    if (pieces.size() == 1) {
        setBox(addWords(*this, "str_txt", str, key::sTextWidth()).rect());
        return;
    }

    // All pieces are laid out now and shown later, so that the next line knows how high this one is.
    Node& holder = add();
    double left = 0;
    for (int index = 0; index < pieces.size(); ++index) {
        auto& piece = holder.add<txtnd>(pieces[index]);
        piece.setX(left);
        left += piece.size().width() + spacing;
        piece.hide();
        life().after(pieceMs * (index + 1), [&piece] { piece.show(); });
    }
    double top = 0;
    double bottom = 0;
    for (const Node* piece : holder.childNodes())
        for (const Node* part : piece->childNodes()) {
            top = std::min(top, part->y());
            bottom = std::max(bottom, part->y() + part->size().height());
        }
    holder.setY(-top);
    // The loop leaves a gap after the last piece too, which is taken off here.
    setBox({0, 0, left - spacing, bottom - top});
}

smc::smc(const QString& hinttxt, int counter, Action setScroll)
    : bgd_(addNamed<ui::Panel>("bgd", QRectF(), ui::shade)), lines_(addNamed("lines")) {
    at(2, [this, hinttxt] { waiting_ = hinttxt.split(listSeparator); });
    // The clip rests here while the timer adds lines; addLine moves it on to state 4.
    stopAt(3, [this, counter] {
        Text& steptitle = addWords(*this, "steptitle", QString("Step %1 :").arg(counter + 1));
        steptitle.setPos(spacing, spacing);
        lines_.setPos(spacing, steptitle.y() + steptitle.size().height() + spacing);
        setbgsize(0);
        timer_ = life().every(lineMs, [this] { addLine(); });
    });
    stopAt(4, std::move(setScroll));
}

void smc::addLine() {
    // Splitting yields at least one entry, even for an empty text, so the first tick has a line to
    // take. The timer is cancelled as soon as the list is empty, which keeps takeFirst from
    // running on an empty list.
    auto& line = lines_.add<txt>(waiting_.takeFirst());
    line.setY(nextLineTop_);
    ui::fadeIn(line);
    setbgsize(nextLineTop_ + line.size().height());
    nextLineTop_ += line.size().height() + spacing;
    if (waiting_.isEmpty()) {
        timer_.cancel();
        jumpTo(4);
    }
}

void smc::setbgsize(double linesHeight) {
    setBox({pos(), QSizeF(key::sTextWidth() + 2 * spacing, linesHeight + 120)});
    bgd_.setBox(rect());
}

ansmc_10::ansmc_10(const QString& step1txt) {
    board(2, {60, 72, 680, 400});
    at(10, [this, step1txt] {
        auto& window = sheet.addNamed<ui::ScrollList>("mask_mc", QRectF(80, 86, 594, 308));
        sheet.addNamed<ui::ScrollBar>("scrollbar", QRectF(680, 86, 48, 308), window);
        // The window is fitted when the step reaches state 4, because its height grows with every
        // line until then.
        window.content.addNamed<smc>("sbox", step1txt, 0, [&window] { window.fitContent(0); }).playFrom(2);
    });
    finishAt(10, middleButton);
}

} // namespace velmora::topics
