/*
 * Runs one question on the sum of three dice, from the throw to the worked answer. `generate`
 * draws the throw and starts the left die, `present` brings in the question and the options and
 * drops the middle die, and `explain` clears those away and plays the answer over the same dice.
 * All three work on the one stored throw, so `generate` has to come first: it also makes the space
 * the dice fall in.
 */
#include "topics/first/dice_parity/dice_parity_module.h"

#include "platform/media/sound.h"
#include "topics/first/dice_parity/die.h"
#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"
#include "topics/host/worked_answer.h"
#include "ui/motion.h"

namespace velmora::topics::dice_parity {
namespace {

constexpr double diceApart = 170;
/// The dice fall from just under the bar of scores and time, which they must not cross.
constexpr double dropHeight = 130;

/// Adds the dice aloud, and finds the sum's last digit among those of the even or the odd numbers.
class ansDetailed_mc_11 final : public WorkedAnswer {
public:
    explicit ansDetailed_mc_11(const DiceThrow& dice) {
        board(2, {20, 216, 760, 256});
        addUp(dice);
        listDigits(dice);
        playsnd(323, "lpn");
        // The conclusion is made now and moved into the handler, which runs much later. The text
        // starts far below and rises to 170 + 235 = 405, under the row of digits that ends at 374.
        at(323, [this, conclusion = dice.conclusion()] {
            Node& space = sheet.add(QRectF(0, 170, 0, 0));
            auto& text = space.addNamed<Text>("ans_oddoreven", conclusion, QRectF(200, 580, 400, 56), figure(38));
            sheet.tween(text, {.y = 235, .ms = 700});
        });
        finishAt(383);
    }

private:
    /// Each number stands under its die.
    void addUp(const DiceThrow& dice) {
        struct Step {
            int spoken;
            int written;
            int sign;
        };
        constexpr Step steps[] = {{5, 7, 20}, {37, 39, 50}, {68, 71, 85}};
        // Index 0, 1 and 2 give centres at 230, 400 and 570, the same as the dice. Fractions fall
        // between them: 0.5 puts a plus at 315, and 2.42 and 2.85 put the equals sign and the
        // total to the right of the last die.
        const auto column = [](double index) { return around({400 + (index - 1) * diceApart, 252}, 76, 60); };
        for (int die = 0; die < 3; ++die) {
            playsnd(steps[die].spoken, numberVoice(dice.dots[die]));
            write(steps[die].written, QString("d%1").arg(die + 1), QString::number(dice.dots[die]), column(die),
                  sentence(46));
            playsnd(steps[die].sign, die < 2 ? "pls" : "eql");
            write(steps[die].sign, {}, die < 2 ? "+" : "=", column(die < 2 ? die + 0.5 : 2.42), sentence(42));
        }
        playsnd(115, numberVoice(dice.sum()));
        write(117, "tot", QString::number(dice.sum()), column(2.85), figure(46));
    }

    void listDigits(const DiceThrow& dice) {
        playsnd(140, "yel");
        write(140, {}, "A number that ends in", {36, 316, 264, 56}, sentence().right());
        constexpr int states[] = {196, 211, 227, 245, 264};
        for (int index = 0; index < 5; ++index) {
            const int digit = dice.lastDigits()[index];
            // Exactly one tile turns gold, since the five digits share the sum's parity. For 4 + 5
            // + 6 = 15 the digits are 1, 3, 5, 7 and 9, and 15 % 10 picks the third.
            const QColor colour = digit == dice.sum() % 10 ? ui::gold : ui::violet;
            at(states[index], [=, this] {
                auto& tile = sheet.add<ui::Panel>(QRectF(316 + 60 * index, 316, 52, 58), colour, 14, 4);
                tile.addNamed<Text>(QString("n%1").arg(index + 1), QString::number(digit), QRectF(0, 0, 52, 54),
                                    sentence(32).coloured(ui::textOn(colour)));
                ui::popIn(tile);
            });
            playsnd(states[index] + 1, "ext");
        }
        write(285, "eoo", "is " + dice.parity() + ".", {624, 316, 140, 56}, sentence().left());
        playsnd(286, "ext");
    }
};

} // namespace

DiceParityModule::DiceParityModule()
    : QuestionModule({.kind = "text",
                      .layout = {660, {245, 75}, {130, 380}, {200, 80}, 80, 30},
                      .panel = panel::dice,
                      .optionsOrigin = {30, 0},
                      .layoutState = 8,
                      .showState = 10}) {
    at(8, [this] { sound::play(scene, "dicesnd"); });
}

Question DiceParityModule::generate() {
    dice_ = DiceThrow::draw(chance());
    diagram_ = addSpace({400, 204}, "diagram");
    // The right die waits for the left one to land; the middle one is left for `present`.
    drop(0, dropHeight, 800, [this] { drop(2, dropHeight, 800); });
    return dice_.question();
}

void DiceParityModule::drop(int die, double height, int ms, Action landed) {
    auto& falling = diagram_->add<Die>(dice_.dots[die], dice_.looks[die]);
    // The positions are left edges around the space's centre: -228, -58 and 112 for dice 116 wide.
    falling.setPos((die - 1) * diceApart - Die::side / 2, -height);
    falling.setOpacity(0.01);
    scene.tween(falling, {.y = 0, .alpha = 1, .ms = ms, .ease = ease::bounceOut, .done = std::move(landed)});
}

void DiceParityModule::present() {
    heading_ = addSpace({70, 14});
    bringIn(heading_->addNamed<QuestionBox>("question_mc", curquestion, style), {0, -300},
            QPoint(0, key::questionYpos()));
    raiseOptionsIn();
    drop(1, dropHeight, 900);
}

void DiceParityModule::explain() {
    dismiss(*heading_);
    dismissOptions();
    // Makes room for the board, whose top is at 216: a die is 116 + 13 high, so it now ends at 78
    // + 129 = 207.
    scene.tween(*diagram_, {.y = 78, .ms = 500});
    scene.addNamed<ansDetailed_mc_11>("ansmc", dice_).playFrom(2);
}

} // namespace velmora::topics::dice_parity
