/*
 * Offers three rows of pictures as options for a sum and, to explain the answer, fades the wrong
 * rows while the right one counts itself out.
 */
#include "topics/first/picture_addition/picture_addition_module.h"

#include "topics/first/picture_addition/picture_row.h"
#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"

namespace velmora::topics::picture_addition {
namespace {

std::unique_ptr<OptionButton> makeRow(const QString& entry, int position) {
    return std::make_unique<option_mc_5>(entry, position);
}

} // namespace

PictureAdditionModule::PictureAdditionModule()
    : QuestionModule({.kind = "maths",
                      .layout = {600, {50, 80}, {10, 89}, {660, 60}, 15, 20},
                      .panel = {3, 1, panel::gapApart<>, PanelForm::Still, makeRow},
                      .optionsOrigin = {19, 168}}) {}

Question PictureAdditionModule::generate() {
    const PictureSum sum = PictureSum::draw(chance());
    // The constructor of each row reads this key, so one draw gives all rows the same picture, and
    // it must happen before the rows are made.
    key::imagenum = pictureNumbers.draw(chance());
    return sum.question();
}

void PictureAdditionModule::present() {
    const BoxForm form{.filters = true, .ownSize = 44};
    slideQuestionIn(addSpace({50, 4}).addNamed<QuestionBox>("question_mc", curquestion, style, form));
    options_mc->setX(key::optionsXpos());
    options_mc->parentNode()->setScale(1.12);
}

void PictureAdditionModule::explain() {
    for (OptionButton* row : options_mc->buttons()) {
        // Each row loses its tap handler before the explanation starts. The cast below holds
        // because makeRow() builds nothing but option_mc_5.
        row->onTap({});
        if (row->curoption == curanswer)
            static_cast<option_mc_5*>(row)->showRightAns();
        else
            scene.tween(*row, {.alpha = 0.3});
    }
}

} // namespace velmora::topics::picture_addition
