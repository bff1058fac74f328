/*
 * Shows a fraction in large figures and then builds its inverse beside it. The clip plays itself
 * through the opening and stops at frame 65; the worked answer is entered at the label "ans", just
 * after. From there the given fraction moves left, copies of its numbers travel to the right-hand
 * column, and the sign follows last. The texts from tell run on the same timeline, so the frames
 * in the three building methods have to be changed together.
 */
#include "topics/second/inverses/inverse_working.h"

#include "platform/display/drawing.h"
#include "topics/host/stacked_fraction.h"
#include "ui/motion.h"
#include "ui/painting.h"

namespace velmora::topics::inverses {
namespace {

// Places in the space of the large figures
constexpr double topRow = 20;
constexpr double bottomRow = 145;
// A number 150 wide placed at 40 has its middle at 115; scaled by 0.65 from the origin at 325,
// that comes to about 400, the middle of the boards.
constexpr double middleColumn = 40;
constexpr double givenColumn = -210;
constexpr double inverseColumn = 330;
constexpr QSizeF numberSize{150, 110};

constexpr QColor numeratorColour{0x9F, 0xDC, 0xFF};
constexpr QColor denominatorColour{0xFF, 0xB3, 0xD1};

Text& addNumber(Node& figures, const QString& name, int number, QPointF place, QColor colour) {
    return figures.addNamed<Text>(name, QString::number(number), QRectF(place, numberSize),
                                  figure(96).coloured(colour));
}

Node& addBar(Node& figures, double column) {
    return figures.add<ui::Panel>(QRectF(column + 5, 138, numberSize.width() - 10, 8), ui::white);
}

/// A sign goes with the bar that it stands before.
Text& addSign(Node& bar, const QString& name, const QString& sign) {
    return bar.addNamed<Text>(name, sign, around({-42, -6}, 70, 110), figure(90));
}

} // namespace

questionn1_mc_1::questionn1_mc_1(const QString& question, Fraction given, Inverse kind)
    : figures_(add(QRectF(325, 184, 0, 0))) {
    figures_.setScale(0.65);
    // The label must lie beyond the stop at 65, or playing from it would halt there again.
    label("ans", 66);
    at(1, [this] { play(); });
    showGiven(given);
    stopAt(65);
    // Both keep the question's words in view on a plate above the working; only the multiplicative's is the
    // static question text that its module is known by.
    board(95, {150, 156, 500, 40});
    write(95, kind == Inverse::Multiplicative ? "q_statictxt_mc_3" : "question_txt", question.trimmed(),
          {166, 158, 468, 36}, ui::body(21, ui::white));
    buildInverse(given, kind);
    tell(explain(given, kind));
    finishAt(387);
}

void questionn1_mc_1::showGiven(Fraction given) {
    Node& bar = addBar(figures_, middleColumn);
    Text& symbtxt = addSign(bar, "symbtxt", given.nr < 0 ? "-" : "");
    // The figure shows the number without its sign, since the sign is a text of its own on the
    // bar.
    Text& toptxt = addNumber(figures_, "toptxt", std::abs(given.nr), {middleColumn, 160}, numeratorColour);
    Text& bottxt = addNumber(figures_, "bottxt", given.dr, {middleColumn, 130}, denominatorColour);
    // Both numbers start hidden close to the bar, at 160 and 130, and unfold moves them out to
    // their rows at 20 and 145.
    toptxt.setOpacity(0);
    bottxt.setOpacity(0);
    ui::popIn(bar);

    const Action unfold = [this, &toptxt, &bottxt] {
        for (const auto& [number, row] : {std::pair(&toptxt, topRow), std::pair(&bottxt, bottomRow)}) {
            life().tween(*number, {.alpha = 1, .ms = 500});
            life().tween(*number, {.y = row, .ms = 500, .ease = ease::backOut});
        }
    };
    at(16, unfold);
    // The worked answer may be asked for before the fraction has come in.
    at("ans", unfold);
    // The bar sits 5 to the right of its column, so it is shifted by the distance between the
    // columns, -250, and goes from 45 to -205. Its sign is a child and travels along.
    at(79, [this, &bar, &symbtxt, &toptxt, given] {
        life().tween(toptxt, {.x = givenColumn, .ms = 500});
        life().tween(bar, {.x = bar.x() + givenColumn - middleColumn, .ms = 500});
        // Until now a positive fraction showed no sign. From here on "+" is written out as well,
        // so that the signs of the two fractions can be compared.
        symbtxt.setText(given.sign());
    });
    at(81, [this, &bottxt] { life().tween(bottxt, {.x = givenColumn, .ms = 500}); });
}

void questionn1_mc_1::buildInverse(Fraction given, Inverse kind) {
    // The two kinds share the whole animation; this flag merely decides whether a copied number
    // keeps its row or crosses to the other one.
    const bool swapped = kind == Inverse::Multiplicative;
    at(150, [this] {
        const auto paintArrow = [](QPainter& painter, QRectF box) {
            painter.setPen(ui::roundPen(ui::white, 6));
            painter.drawLine(QPointF(4, box.center().y()), QPointF(box.right() - 14, box.center().y()));
            ui::paintGlyph(painter, ui::Glyph::Next, {box.right() - 32, 0, 32, box.height()}, ui::white);
        };
        ui::slideIn(sheet.add<Drawing>(around({392, 276}, 90, 36), paintArrow), {-50, 0}, 800);
    });
    at(175, [this, sign = inverseOf(given, kind).sign()] {
        Node& bar = addBar(figures_, inverseColumn);
        ui::popIn(bar);
        // The sign is scheduled from inside this callback because it needs the bar, which does not
        // exist before frame 175. Frame 322 lets it appear after the sentence about the sign,
        // written at 292.
        at(322, [&bar, sign] { ui::popIn(addSign(bar, "symbtxt1", sign)); });
    });
    // For the multiplicative inverse of -3/5 the 3 goes from the top row to the bottom one, the 5
    // follows from the bottom to the top, and the "-" is added by the bar's own callback.
    at(224, [=, this] { carry(std::abs(given.nr), topRow, swapped ? bottomRow : topRow, numeratorColour); });
    at(250, [=, this] { carry(given.dr, bottomRow, swapped ? topRow : bottomRow, denominatorColour); });
}

void questionn1_mc_1::carry(int number, double fromRow, double toRow, QColor colour) {
    // The copy is named after the row it ends in, so each kind of inverse yields one "toptxt1" and
    // one "bottxt1". It starts over the given number, which stays where it is.
    Text& copy = addNumber(figures_, toRow == topRow ? "toptxt1" : "bottxt1", number, {givenColumn, fromRow}, colour);
    life().tween(copy, {.x = inverseColumn, .y = toRow, .ms = 800, .ease = ease::smooth});
}

void questionn1_mc_1::tell(const Explanation& explanation) {
    board(66, {20, 74, 760, 74});
    write(72, "rule", explanation.rule, {36, 78, 728, 64}, sentence(25));
    board(170, {20, 378, 760, 94});
    write(178, "numbersStep", explanation.numbersStep, {36, 388, 570, 36});
    write(292, "signStep", explanation.signStep, {36, 424, 570, 36}, figure(24));
    // The rule makes room for the sum that shows it to hold.
    at(350, [this, check = explanation.check] {
        // The lookup depends on the name given to the text at frame 72, and its result is used
        // unchecked, so the two names must stay the same.
        sheet.tween(*sheet.find("rule"), {.x = -74, .scale = 0.84, .ms = 500});
        Node& row = sheet.addNamed("check", QRectF(570, 80, 0, 0));
        for (double left = 0; const QString& piece : check) {
            // A "/" marks a piece to be stacked and gives it the wider box. With two fractions the
            // row is 54 + 30 + 54 + 30 + 30 = 198 wide and ends at 768, inside the board's edge at
            // 780.
            const QRectF box(left, 0, piece.contains('/') ? 54 : 30, 62);
            if (piece.contains('/'))
                row.add<StackedFraction>(piece, box, figure(22));
            else
                row.add<Text>(piece, box, figure(26));
            left = box.right();
        }
        ui::slideIn(row, {60, 0});
    });
}

} // namespace velmora::topics::inverses
