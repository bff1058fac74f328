/*
 * Lays out a question's text, on one line where it fits and wrapped where it doesn't, and sizes a
 * backing plate to match. The text is measured first, then given its final width and height, and
 * only then are the fraction and the plate placed, since both depend on that height.
 */
#include "topics/host/question_box.h"

#include "platform/display/effects.h"
#include "registry/keys/topics.h"
#include "topics/host/exponent_markup.h"
#include "topics/host/question_keys.h"
#include "topics/host/stacked_fraction.h"
#include "ui/panels.h"

namespace velmora::topics {
namespace {

constexpr double wrapMargin = 40;
constexpr double fractionWidth = 64;
constexpr double unbounded = 10'000;

/// A node has one effect at a time, so each filter gets a node of its own.
Node& addFiltered(Node& parent, const std::optional<TextShadow>& shadow) {
    Node& filtered = parent.add();
    if (shadow)
        setDropShadow(filtered, shadow->colour, shadow->offset, shadow->blur);
    return filtered;
}

} // namespace

QuestionBox::QuestionBox(const QString& question, const QuestionStyle& style, const BoxForm& form) {
    key::question_words = this;
    // Added before the words so that it lies behind them; its box stays empty until the end.
    auto& plate = addNamed<ui::Panel>("boxbg_mc", QRectF(), ui::shade);
    plate.setVisible(form.plate);
    Node& words = form.filters ? addFiltered(addFiltered(*this, style.s_qstyle1), style.s_qstyle2) : add();

    const double width = key::qWidth();
    const TextStyle format{form.styleFont ? style.s_qfont : readingFace, key::qTextSize(),
                           QColor::fromRgb(key::qTextColor()), true};
    // The huge box keeps the text from wrapping, so its natural width can be compared with
    // `qWidth`.
    auto& btntitle = words.addNamed<Text>("btntitle", "", QRectF(0, 0, unbounded, unbounded),
                                          form.ownSize ? format.sized(form.ownSize) : format);
    btntitle.setRichText(raiseExponents(question));
    if (btntitle.wordsRect().width() <= width) {
        btntitle.setBox({0, 0, width, 0});
    } else {
        // A text that wraps gives up its own size for `qTextSize`. With a `qWidth` of 600 it gets
        // 560, with 20 free on either side.
        btntitle.setStyle(format);
        if (!form.richWhenWrapped)
            btntitle.setText(question);
        btntitle.setBox({wrapMargin / 2, 0, width - wrapMargin, 0});
    }
    btntitle.fitHeight();
    setBox({0, 0, width, btntitle.size().height()});

    double padding = 11;
    if (!form.fraction.isEmpty()) {
        // Half the fraction's width to the left keeps words and fraction centred together; the
        // fraction then begins 6 after the words.
        btntitle.setX(btntitle.x() - fractionWidth / 2);
        const QPointF after(btntitle.x() + btntitle.wordsRect().right() + fractionWidth / 2 + 6, rect().center().y());
        words.add<StackedFraction>(form.fraction, around(after, fractionWidth, 2 * size().height()), format);
        // The fraction is twice as high as the text. At a text height of 40 it sticks out 20 above
        // and below, and the padding of 26 still covers it.
        padding += size().height() / 2 - 5;
    }
    wordsLeft_ = btntitle.x() + btntitle.wordsRect().left();
    plate.setBox(rect().adjusted(0, -padding, 0, padding));
}

} // namespace velmora::topics
