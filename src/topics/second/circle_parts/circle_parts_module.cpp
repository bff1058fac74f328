/*
 * Asks the player to find a named part of a circle in a lettered figure. generate picks the part
 * and builds the figure, present adds the lead-in with the part's name, and explain rewords that
 * lead-in and highlights the part in the same figure. The worked answer holds a section for every
 * part and is entered at the label of the one that was asked.
 */
#include "topics/second/circle_parts/circle_parts_module.h"

#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"
#include "topics/host/worked_answer.h"
#include "ui/motion.h"

namespace velmora::topics::circle_parts {
namespace {

/// A lead-in, and after it the name of the part.
class questionn_mc_2 final : public ui::Panel {
public:
    questionn_mc_2(const QString& name, const QuestionStyle& style)
        : Panel({50, 74, 700, 58}, ui::shade),
          qt(addNamed<Text>("qt", "", QRectF(20, 0, 370, 54), sentence(25).right())) {
        auto& q_mc =
            addNamed<QuestionBox>("q_mc", name, style, BoxForm{.filters = true, .styleFont = true, .plate = false});
        // The name's words, not its box, should start 10 after the lead-in. The lead-in ends at 20
        // + 370 = 390, so the words start at 400, and the empty space to their left in the box is
        // taken off.
        q_mc.setPos(qt.x() + qt.size().width() + 10 - q_mc.wordsLeft(),
                    (qt.size().height() - q_mc.size().height()) / 2);
        ui::slideIn(*this, {0, -60});
        ui::slideIn(q_mc, {120, 0}, 900, 200);
    }

    Text& qt;
};

/// Highlights a part in the figure and says what it is. Each part has a section of five states under its label.
class Highlights final : public WorkedAnswer {
public:
    explicit Highlights(diagram1& curdiag) {
        // The counter holds the last state of a section: the first part has states 2 to 5 and the
        // second 7 to 10. A new part in the table gets its section without further changes here.
        for (int last = 5; const CirclePart& part : circleParts) {
            label(part.label, last - 3);
            // The action runs after the loop has ended. It may refer to the part because the table
            // lasts as long as the program.
            at(part.label, [&curdiag, &part] { curdiag.highlight(part); });
            board(last - 3, {430, 170, 340, 290});
            write(last - 2, "letters", part.letters(), {446, 182, 308, 72}, figure(54));
            write(last - 1, "meaning", part.meaning, {450, 260, 300, 112});
            // Stopping here keeps the clip from running on into the next part's section.
            finishAt(last, middleButton.translated(200, -20));
            last += 5;
        }
    }
};

} // namespace

CirclePartsModule::CirclePartsModule()
    : QuestionModule({.kind = "text",
                      .layout = {350, {25, 150}, {360, 300}, {120, 80}, 60, 30},
                      .panel = panel::circle,
                      .optionsOrigin = {90, 190}}) {}

void CirclePartsModule::init(QuestionHost& host) {
    host.sltlog("calling from circles");
    host.setslotcentre();
    QuestionModule::init(host);
}

Question CirclePartsModule::generate() {
    part_ = chance().pick(circleParts);
    // The figure is made anew for each question and remembered, because explain highlights the
    // part in it later.
    curdiag_ = addSpace({14, -32}, "dmc").addNamed<diagram1>("curdiag");
    curdiag_->setPos(195, 330);
    curdiag_->setScale(1.3);
    ui::popIn(*curdiag_);
    return part_.question();
}

void CirclePartsModule::present() {
    options_mc->setX(key::optionsXpos());
    // The lead-in is kept so that explain can change it while the part's name stays in place
    // beside it.
    qt_ = scene.addNamed<questionn_mc_2>("ques", curquestion, style).qt;
    qt_->setText("Use the figure to identify : ");
}

void CirclePartsModule::explain() {
    dismissOptions();
    qt_->setText("The highlighted part is : ");
    // For the chord this starts at state 7, which skips the section before it.
    scene.addNamed<Highlights>("ans", *curdiag_).playFrom(part_.label);
}

} // namespace velmora::topics::circle_parts
