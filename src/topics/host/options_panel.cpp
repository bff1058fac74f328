/*
 * Puts a question's options on screen in random order and settles the first tap. Successive states
 * shuffle the entries, build the buttons from them and then attach the handlers, so that order
 * matters. `curanswer` must be set from outside before a tap comes in.
 */
#include "topics/host/options_panel.h"

#include "contracts/question_host.h"
#include "registry/keys/topics.h"
#include "topics/host/option_order.h"
#include "topics/host/question.h"

namespace velmora::topics {

OptionsPanel::OptionsPanel(const QString& optionList, const PanelForm& form) {
    at(1, [this] { play(); });
    at(2, [this, optionList, count = form.buttons] {
        entries_ = getRandomOptions(optionList.split(listSeparator), count, drawOrderRow(count, chance()));
    });
    at(3, [this, form] { addButtons(form); });
    at(4, [this] { listen(); });
    stopAt(5);
}

void OptionsPanel::addButtons(const PanelForm& form) {
    const QPoint pitch = form.pitch();
    for (int index = 0; index < form.buttons; ++index) {
        OptionButton& button = *buttons_.emplace_back(&adopt(form.makeButton(entries_[index], index + 1)));
        // Fills row by row: with two columns, index 2 lands in column 0 of row 1.
        const QPoint place(index % form.columns * pitch.x(), index / form.columns * pitch.y());
        button.setPos(place);
        if (form.entrance == PanelForm::Slide) {
            // Later buttons start further out and take longer, so they arrive in turn: the third
            // starts at 1100 and takes 1000 ms.
            button.setX(500 + 300 * index);
            life().tween(button, {.x = place.x(), .ms = 600 + 200 * index});
        } else if (form.entrance == PanelForm::Fade) {
            button.setOpacity(0);
            life().tween(button, {.alpha = 1, .ms = 500});
        }
    }
}

void OptionsPanel::listen() {
    for (OptionButton* button : buttons_) {
        button->onHover([button](bool over) { over ? button->onOver() : button->onOut(); });
        button->onTap([this, button] { onClick(*button); });
    }
}

void OptionsPanel::onClick(OptionButton& tapped) {
    // Handlers come off all buttons first, so a second tap cannot be reported and leaving the
    // button cannot undo its chosen colour.
    for (OptionButton* button : buttons_) {
        button->onHover({});
        button->onTap({});
    }
    const bool right = tapped.curoption == curanswer;
    tapped.onChosen();
    key::chosen_option = &tapped;

    if (key::base)
        key::base->updateCoins(right ? "r" : "w");
    // The host may have gone with its answer.
    if (!key::base)
        return;
    const int sound = chance().between(0, 9);
    right ? key::base->playPositiveSound(sound) : key::base->playNegativeSound(sound);
}

} // namespace velmora::topics
