/*
 * Asks to simplify an expression of powers and explains the answer in two clips that run one after
 * the other. Both clips are built on present, from the expression that generate drew, but stay
 * waiting. Explaining clears the heading and the options and plays the section of the pictures
 * that shows the law in use; the end of that section starts the steps, which apply the law to the
 * question's own numbers.
 */
#include "topics/second/exponent_laws/exponent_laws_module.h"

#include "registry/keys/topics.h"
#include "topics/host/exponent_markup.h"
#include "topics/host/panel_forms.h"
#include "topics/second/exponent_laws/law_pictures.h"
#include "ui/motion.h"

namespace velmora::topics::exponent_laws {
namespace {

/// The expression on its plate, below a line that says what to do with it.
class questionn_mc_1 final : public Clip {
public:
    explicit questionn_mc_1(const QString& curquestion) {
        key::question_words = this;
        at(2, [this] {
            ui::popIn(addNamed<Text>("f1", "Simplify the following", QRectF(100, 0, 440, 48), sentence(32)));
        });
        at(3, [this, curquestion] {
            // The x in the rectangle is where the sweep starts. The plate ends at 100 with a width
            // of 440 and the text at -39 with a width of 718, so both come to rest centred on 320.
            sweepIn(addNamed<ui::Panel>("questionbox", QRectF(-206, 66, 440, 160), ui::shade), 100);
            auto& question = addNamed<Text>("question", "", QRectF(-310, 66, 718, 160), sentence(76));
            question.setRichText(raiseExponents(curquestion));
            sweepIn(question, -39);
        });
        stopAt(62);
    }

private:
    // Only x and opacity are animated, in two tweens side by side, so the node must already have
    // its final y and size.
    void sweepIn(Node& node, double x) {
        node.setOpacity(0);
        life().tween(node, {.alpha = 1, .ms = 500, .ease = ease::backOut});
        life().tween(node, {.x = x, .ms = 1000, .ease = ease::backOut});
    }
};

/// The question, the law applied to it, and the answer.
class Steps final : public WorkedAnswer {
public:
    explicit Steps(const PowerExpression& expression) {
        // The three texts form one chain of equal values, such as 3 to the 4 x 3 to the 5 = (3) to
        // the 4+5 = 3 to the 9.
        const Question question = expression.question();
        board(2, {16, 304, 768, 168});
        write(21, "s1", question.text, {50, 314, 230, 84}, sentence(44));
        write(48, {}, "=", {280, 314, 44, 84}, sentence(40));
        write(56, "s2", expression.lawApplied(), {324, 314, 220, 84}, sentence(44));
        write(86, {}, "=", {544, 314, 44, 84}, sentence(40));
        write(94, "s3", question.answer, {588, 314, 160, 84}, figure(50));
        finishAt(145, middleButton);
    }
};

/// In the order of the laws.
constexpr std::array stepsNames{"qt3ans", "qt1ans", "qt4ans", "qt2ans"};

} // namespace

ExponentLawsModule::ExponentLawsModule()
    : QuestionModule({.kind = "maths",
                      .layout = {660, {20, 65}, {50, 390}, {140, 80}, 80, 50, 35},
                      .panel = panel::exponents,
                      .optionsOrigin = {60, 366},
                      .layoutState = 1}) {
    at(1, [] {
        key::sTextSize = 25;
        key::sTextWidth = 570;
        key::sTextColor = 0xFFFFFF;
    });
}

Question ExponentLawsModule::generate() {
    expression_ = PowerExpression::draw(key::f(), chance());
    return expression_.question();
}

void ExponentLawsModule::present() {
    fadeOptionsIn(QPoint(key::optionsXpos(), 0));
    heading_ = addSpace({80, 88});
    heading_->addNamed<questionn_mc_1>("ques", curquestion).playFrom(2);

    // The steps are built before the pictures because the callback given to the pictures refers to
    // them.
    auto& steps = scene.addNamed<Steps>(stepsNames.at(static_cast<int>(expression_.qt)), expression_);
    formulas_ = scene.addNamed<LawPictures>("formulas", [&steps] { steps.playFrom(2); });
}

void ExponentLawsModule::explain() {
    dismiss(*heading_);
    dismissOptions();
    // Starting at the label skips the other laws' sections, and the stop at the end of the chosen
    // one keeps the clip from running into the next.
    formulas_->playFrom(LawPictures::labelOf(expression_.qt));
}

} // namespace velmora::topics::exponent_laws
