/*
 * Runs the life of a question module as a sequence of states: set up the registry, idle, generate
 * a question, build its options, show it. Derived classes supply the question, its presentation
 * and its explanation. The generated question goes through the lists in the registry and is read
 * back one state later. `init` must come first, because the style is obtained from the host.
 */
#include "topics/host/question_module.h"

#include "contracts/style_set.h"
#include "topics/host/question_keys.h"
#include "ui/motion.h"

namespace velmora::topics {
namespace {

constexpr int idleState = 4;

void reset() {
    key::questionArray.clear();
    key::optionArray.clear();
    key::answerArray.clear();
    key::counter = 0;
    key::f = 1;
}

void setv(const Layout& layout) {
    // The question box, the option buttons and their spacing read these keys when they are built,
    // so they have to be written before any question is shown.
    key::qWidth = layout.qWidth;
    key::qHeight = 180;
    key::questionXpos = layout.question.x();
    key::questionYpos = layout.question.y();
    key::qTextSize = layout.qTextSize;
    key::qTextColor = 0xFFFFFF;
    key::optionsXpos = layout.options.x();
    key::optionsYpos = layout.options.y();
    key::oWidth = layout.button.width();
    key::oHeight = layout.button.height();
    key::ooGap = layout.ooGap;
    key::oTextSize = layout.oTextSize;
    key::oTextColor = 0xFFFFFF;
}

void store(const Question& question) {
    key::questionArray.setAt(key::counter(), question.text);
    // The options panel splits the list on the same separator, so an option must not contain it.
    key::optionArray.setAt(key::counter(), question.options.join(listSeparator));
    key::answerArray.setAt(key::counter(), question.answer);
}

} // namespace

// `scene` covers states 7 to `showState`, so a jump back to idle or to "nq" clears away whatever a
// question put there.
QuestionModule::QuestionModule(const Form& form) : scene(during(7, form.showState)), showState_(form.showState) {
    label("s", idleState);
    label("nq", 6);
    at(1, reset);
    at(form.layoutState, [layout = form.layout] { setv(layout); });
    at(2, [this, kind = form.kind] {
        const StyleSet set = styleSet(key::base->getStyleFn(kind));
        style = QuestionStyle::parse(set.questionFont(), set.questionFilters());
    });
    stopAt(idleState);

    // The host may move `counter` between these two states, so the index is kept.
    const auto index = std::make_shared<int>();
    at(7, [this, index] {
        *index = key::counter();
        store(generate());
    });
    at(8, [this, index] {
        curquestion = key::questionArray[*index];
        curoption = key::optionArray[*index];
        curanswer = key::answerArray[*index];
    });
    // One state before `show`, which already needs the panel to give it the answer.
    at(showState_ - 1, [this, form] {
        options_mc = addSpace(form.optionsOrigin).addNamed<OptionsPanel>("options_mc", curoption, form.panel);
    });
    stopAt(showState_, [this] { show(); });
}

void QuestionModule::init(QuestionHost& host) {
    key::base = &host;
    // At once, so that no question can be asked before the style is known.
    for (int next = 2; next <= idleState; ++next)
        jumpTo(next);
}

void QuestionModule::show() {
    explained_ = false;
    options_mc->curanswer = curanswer;
    present();
    key::showAnswerAvail = true;
    if (key::asksolvemode() && key::base)
        key::base->showsrpbtns();
}

void QuestionModule::showAnswer() {
    // Ignored unless a question is fully shown, and `explained_` lets it through once per
    // question; `show` clears the flag for the next.
    if (isAt(showState_) && !std::exchange(explained_, true))
        explain();
}

Node& QuestionModule::addSpace(QPointF origin, const QString& name) {
    return scene.addNamed(name, QRectF(origin, QSizeF(0, 0)));
}

void QuestionModule::bringIn(Node& node, QPointF from, QPointF to) {
    node.setPos(from);
    node.setOpacity(0.01);
    scene.tween(node, {.x = to.x(), .y = to.y(), .alpha = 1, .ms = 1000});
}

void QuestionModule::slideQuestionIn(Node& question) {
    // Enters from x 1280 at its final height, so the movement is purely sideways.
    bringIn(question, QPoint(1280, key::questionYpos()), QPoint(key::questionXpos(), key::questionYpos()));
}

void QuestionModule::raiseOptionsIn() {
    bringIn(*options_mc, QPoint(key::optionsXpos(), 1280), QPoint(key::optionsXpos(), key::optionsYpos()));
}

void QuestionModule::dismiss(Node& space) {
    // Input is cut off at once, so nothing can be tapped during the 150 ms fade.
    space.setEnabled(false);
    ui::fadeOut(space, 150);
}

} // namespace velmora::topics
