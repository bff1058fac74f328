/*
 * Runs an endless round of timed sums and records each one in the fun-zone registry. setvars()
 * builds the lasting parts of the board and starts ask(), which draws a sum with its countdown and
 * answer buttons. Either a tap, through answer(), or the end of the countdown, through timeUp(),
 * closes the sum, and both go on to ask() by way of next(). The countdown and the pause between
 * sums share one owner, sumLife_, so restarting it ends whichever is under way.
 */
#include "addons/quick_sums/quick_sums.h"

#include "platform/clock/clock.h"
#include "platform/modules/modules.h"
#include "registry/keys/funzone.h"
#include "ui/kit.h"

namespace velmora::quick_sums {

namespace {

// Four boxes 170 wide with gaps of 20 take up 740, so the row runs from x 40 to x 780.
constexpr QRectF firstAnswer{40, 300, 170, 120};
constexpr double answerGap = 20;
constexpr QRectF timerTrack{150, 140, 500, 16};

} // namespace

QuickSumsGame::QuickSumsGame() : Clip(stageRect), board_(addNamed<Node>("board", stageRect)) {}

void QuickSumsGame::setvars(Clip&, const QString& game, const QString& todaysTarget) {
    board_.add<ui::Ribbon>(game.isEmpty() ? QString("Quick Sums") : game, ui::orange);
    if (!todaysTarget.isEmpty())
        board_.addNamed<ui::Pill>("target_txt", "bullseye", "Today's target: " + todaysTarget, QRectF(40, 80, 300, 46));
    // The label is kept because answer() rewrites it; it must be set before ask() puts up buttons
    // that can lead there.
    score_ = &board_.add<ui::Pill>("check-mark-button", "Right: 0", QRectF(560, 80, 200, 46)).label;
    score_->setObjectName("score_txt");
    ask();
}

void QuickSumsGame::ask() {
    // The countdown writes to the bar and the number inside the old question, so it has to end
    // before that node is removed.
    sumLife_.restart();
    if (question_)
        question_->remove();
    question_ = &board_.addNamed<Node>("sum", stageRect);
    answered_ = false;
    sum_ = Sum::draw(chance());
    // The length before the append is the position of the new sum. Its answer and time are later
    // stored under the same index, which keeps the three lists in step. Nothing here empties the
    // list, so the numbering goes on from what it already holds.
    const int index = key::fzQArr.size();
    key::fzQArr.append(sum_.question());
    key::fzQcounter = index;
    askedAt_ = appClock().now();

    question_->addNamed<Text>("number_txt", QString("Sum %1").arg(index + 1), QRectF(340, 86, 120, 34),
                              ui::title(20, ui::white));
    question_->add<ui::Panel>(timerTrack, ui::shade, 8);
    auto& left = question_->add<ui::Panel>(timerTrack, ui::gold, 8);
    auto& seconds = question_->addNamed<Text>("seconds_txt", QString::number(secondsPerSum), QRectF(660, 128, 80, 40),
                                              ui::title(24, ui::white));
    sumLife_.animate(
        secondsPerSum * 1000, ease::linear,
        [&left, &seconds](double progress) {
            // The bar shrinks towards its left end while the seconds round up: after a quarter of
            // the time it is 375 wide and the number reads 8, for 7.5 seconds left.
            left.setBox(QRectF(timerTrack.topLeft(), QSizeF(timerTrack.width() * (1 - progress), timerTrack.height())));
            seconds.setText(QString::number(qCeil(secondsPerSum * (1 - progress))));
        },
        [this] { timeUp(); });

    auto& words = question_->addNamed<Text>("question_txt", sum_.question() + " = ?", QRectF(100, 164, 600, 86),
                                            ui::title(72, ui::white));
    ui::popIn(words);
    const QStringList options = sum_.options(chance());
    for (int option = 0; option < options.size(); ++option) {
        const QRectF box = ui::gridCell(option, 4, firstAnswer, answerGap);
        auto& button = question_->add<ui::Button>("answer_btn" + QString::number(option), options[option], box,
                                                  ui::accent(option + 1));
        button.label.setStyle(ui::title(48, ui::white));
        ui::popIn(button, 80 * option);
        button.onTap([this, index, given = options[option]] { answer(index, given); });
    }
}

// Records the tapped answer, marks the buttons and plans the next sum. The index comes from the
// button, fixed when the sum was asked.
void QuickSumsGame::answer(int index, const QString& given) {
    // A sum is closed once, by a tap or by the clock; later taps during the pause must not
    // overwrite the record or count again.
    if (answered_)
        return;
    answered_ = true;
    // timeUp() does not look at answered_, so the countdown is ended here, or it would replace
    // this answer with "no".
    sumLife_.restart();
    key::fzUserAArr.setAt(index, given);
    // Milliseconds are rounded up to whole seconds, and at least 1 is stored: 2300 ms gives 3, and
    // an instant tap gives 1.
    key::fzQTimeArr.setAt(index, QString::number(qMax<qint64>(1, (appClock().now() - askedAt_ + 999) / 1000)));

    const bool isRight = given == QString::number(sum_.answer());
    for (Node* child : question_->childNodes())
        if (auto* button = dynamic_cast<ui::Button*>(child)) {
            // The choices of a sum are all different, so exactly one button carries the right
            // answer; on a wrong tap it is shown along with the tapped one.
            const bool isAnswer = button->label.text() == QString::number(sum_.answer());
            button->setColour(isAnswer ? ui::green : button->label.text() == given ? ui::red : ui::tint);
            button->label.setStyle(ui::title(48, isAnswer || button->label.text() == given ? ui::white : ui::muted));
            button->onTap({});
            // A tick or a cross says it too, for whoever cannot tell the colours apart.
            if (isAnswer || button->label.text() == given) {
                const QRectF corner(button->size().width() - 42, -14, 52, 52);
                auto& mark =
                    button->addNamed<ui::Badge>(isAnswer ? "right_mark" : "wrong_mark",
                                                isAnswer ? "check-mark-button" : "cross-mark", corner, ui::paper);
                mark.setOutline(isAnswer ? ui::green : ui::red, 3);
                ui::popIn(mark);
            }
            if (isAnswer)
                isRight ? ui::bob(*button, 2) : ui::pulse(*button, 2);
            else if (button->label.text() == given)
                ui::shake(*button);
        }
    if (isRight)
        score_->setText(QString("Right: %1").arg(++right_));
    // A wrong answer stays up twice as long, leaving time to see the right one.
    next(isRight ? 700 : 1400);
}

// The buttons keep their tap handlers here, so it is answered_ that makes answer() ignore a late
// tap.
void QuickSumsGame::timeUp() {
    answered_ = true;
    // The countdown carries no index of its own; the counter still holds the one ask() set for
    // this sum.
    const int index = key::fzQcounter();
    key::fzUserAArr.setAt(index, "no");
    key::fzQTimeArr.setAt(index, QString::number(secondsPerSum));
    auto& note = question_->add<Text>("Time's up! It was " + QString::number(sum_.answer()), QRectF(100, 252, 600, 42),
                                      ui::title(26, ui::gold));
    ui::popIn(note);
    next(1400);
}

// Planned on the owner that ran the countdown, so answer() must restart it before calling this;
// the other way round, the next sum would be dropped.
void QuickSumsGame::next(int delay) {
    sumLife_.after(delay, [this] { ask(); });
}

} // namespace velmora::quick_sums

VELMORA_MODULE(velmora::quick_sums::QuickSumsGame())
