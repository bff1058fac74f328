/*
 * Gives worked answers their building blocks. Each helper ties an action to a state of the clip,
 * and nothing is shown until the clip gets there; what the action adds goes on the shared sheet,
 * so later steps join the earlier ones.
 */
#include "topics/host/worked_answer.h"

#include "contracts/question_host.h"
#include "platform/media/sound.h"
#include "topics/host/exponent_markup.h"
#include "ui/buttons.h"
#include "ui/motion.h"

namespace velmora::topics {
namespace {

void gotoitClicked() {
    if (key::base)
        key::base->checkforlivesafterans();
}

} // namespace

void WorkedAnswer::board(int state, QRectF box) {
    at(state, [this, box] { ui::slideIn(sheet.add<ui::Panel>(box, ui::shade), {0, 30}); });
}

void WorkedAnswer::write(int state, const QString& name, const QString& text, QRectF box, const TextStyle& style) {
    at(state, [=, this] {
        auto& field = sheet.addNamed<Text>(name, text, box, style);
        // Text without the superscript tag is left as plain text, so its characters are not read
        // as markup.
        if (text.contains(superscriptTag))
            field.setRichText(raiseExponents(text));
        ui::popIn(field);
    });
}

void WorkedAnswer::playsnd(int state, const QString& sound) {
    at(state, [this, sound] { sound::play(sheet, sound); });
}

void WorkedAnswer::offerGotIt(int state, QRectF box) {
    at(state, [this, box] {
        auto& button = sheet.add<ui::Button>("gotit_btnmc", "Got it!", box);
        // Further taps are ignored, so one answer asks the host once.
        button.onFirstTap(gotoitClicked);
        ui::popIn(button);
    });
}

void WorkedAnswer::finishAt(int state, QRectF box) {
    stopAt(state);
    offerGotIt(state, box);
}

} // namespace velmora::topics
