/*
 * Runs an endless round of sums with two options each. One question's layer lives from state 3 to
 * 15, and the clip waits on state 4 for a tap. The tap reports a right answer through addscore_,
 * marks the option and plays on from 5; state 15 then goes back to 2, outside the layer's range,
 * so the next pass builds a new question.
 */
#include "shell/screens/warm_up_quiz.h"

#include "contracts/student.h"
#include "shell/rules/warm_up.h"
#include "ui/kit.h"

namespace velmora::shell {

WarmUpQuiz::WarmUpQuiz(Action addscore) : addscore_(std::move(addscore)), showsPointer_(signedUpNow()) {
    label("nq", 2);
    label("play", 5);
    add<ui::Ribbon>("Warm up while we load!");
    during(3, 15, [this](Layer& layer) { ask(layer); });
    at(1, [this] { play(); });
    stopAt(4);
    at(15, [this] { playFrom("nq"); });
}

void WarmUpQuiz::ask(Layer& layer) {
    const WarmUpQuestion question = drawWarmUpQuestion(chance());
    auto& card = layer.add<ui::Panel>(QRectF(150, 100, 500, 150), ui::paper, 28, 6);
    const QString sum = QString("%1 %2 %3 = ?").arg(question.first).arg(question.sign).arg(question.second);
    card.addNamed<Text>("sum", sum, card.rect(), ui::body(68).emboldened());
    ui::popIn(card);

    auto& options = layer.add();
    for (const int index : {0, 1}) {
        const int value = question.options[index];
        auto& option =
            options.add<ui::Button>("option" + QString::number(index + 1), QString::number(value),
                                    ui::gridCell(index, 2, {170, 284, 210, 96}, 40), index ? ui::orange : ui::blue);
        option.label.setStyle(ui::body(46, ui::white).emboldened());
        // Whether the option is right is worked out now and kept by value, since `question` is
        // gone by the time of the tap.
        option.onTap([this, &options, &option, right = value == question.answer] {
            // Both options go dead at the first tap, so one question cannot score twice. The
            // pointer is dropped for later questions too, whether the answer was right or wrong.
            options.setEnabled(false);
            showsPointer_ = false;
            if (right)
                addscore_();
            ui::popIn(option.addNamed<ui::Badge>(right ? "r" : "w", right ? "check-mark-button" : "cross-mark",
                                                 QRectF(168, -22, 60, 60), ui::paper));
            playFrom("play");
        });
    }
    if (showsPointer_)
        ui::bob(options.addNamed<Picture>("pointer", "backhand-index-pointing-up", around({400, 412}, 72, 72)), 8);
}

} // namespace velmora::shell
