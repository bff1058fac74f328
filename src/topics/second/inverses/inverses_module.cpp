/*
 * Draws a random fraction, asks for its additive or multiplicative inverse, and turns the clip
 * that shows the fraction into the worked answer.
 */
#include "topics/second/inverses/inverses_module.h"

#include "registry/keys/topics.h"
#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"
#include "topics/second/inverses/inverse_working.h"
#include "ui/motion.h"

namespace velmora::topics::inverses {

// The two layouts differ in just two numbers: 80 against 100, and 80 against 79.
InversesModule::InversesModule(Inverse kind)
    : QuestionModule({.kind = "maths",
                      .layout = kind == Inverse::Additive ? Layout{560, {20, 95}, {80, 380}, {150, 80}, 10, 26}
                                                          : Layout{560, {20, 95}, {100, 380}, {150, 79}, 10, 26},
                      .panel = panel::inverses,
                      .optionsOrigin = {125, 4}}),
      kind_(kind) {}

// Keeps the fraction in given_, since present() needs the same one for the question box and the
// working.
Question InversesModule::generate() {
    given_ = Fraction::draw(key::f(), chance());
    return questionAbout(given_, kind_);
}

// Must follow generate(), and sets the heading_ and ques_ that explain() relies on.
void InversesModule::present() {
    heading_ = addSpace({120, 104});
    const BoxForm form{.filters = true, .styleFont = true, .fraction = given_.text()};
    ui::fadeIn(heading_->addNamed<QuestionBox>("question_mc", curquestion, style, form));
    ques_ = scene.addNamed<questionn1_mc_1>("ques", curquestion, given_, kind_);
    fadeOptionsIn(QPoint(0, key::optionsYpos()));
}

// Creates nothing: the working is already in the scene, so it only jumps to its label.
void InversesModule::explain() {
    dismiss(*heading_);
    dismissOptions();
    ques_->playFrom("ans");
}

} // namespace velmora::topics::inverses
