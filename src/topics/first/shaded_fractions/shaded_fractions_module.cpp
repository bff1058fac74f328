/*
 * Asks what fraction of a figure is coloured and, when the answer is wanted, works it out on a
 * timed sheet. Generating a question draws the fraction and puts up its figure, and both are kept
 * as members because the sheet needs them later. The sheet halts twice, has the figure blink its
 * parts, and moves on when the blinking reports back.
 */
#include "topics/first/shaded_fractions/shaded_fractions_module.h"

#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"
#include "topics/host/worked_answer.h"
#include "ui/motion.h"

namespace velmora::topics::shaded_fractions {
namespace {

/// Counts the coloured parts and then all parts, and writes the two counts as the fraction.
class ansclip_12 final : public WorkedAnswer {
public:
    // `fraction` is read only during construction, but `curdiag` is captured by reference and used
    // as late as state 126, so the figure must live at least until then. Each label sits one state
    // past a stop: the blinking started at 110 resumes at "n" (111), the one started at 126 at "d"
    // (127).
    ansclip_12(const ShadedFraction& fraction, FractionFigure& curdiag) {
        label("n", 111);
        label("d", 127);
        board(2, {60, 74, 680, 76});
        write(6, {}, "Count the colored parts for the top number.", {70, 79, 660, 34});
        write(54, {}, "Count all the parts for the bottom number.", {70, 111, 660, 34});
        at(20, [this] {
            cp_ = addCaption("cp", "Colored parts", 190, ui::orange);
            ui::popIn(sheet.add<ui::Panel>(around({column, 267}, 76, 5), ui::white));
        });
        at(68, [this] { tp_ = addCaption("tp", "Total parts", 336, ui::blue); });

        stopAt(110, [this, &curdiag] {
            curdiag.blinkn(sheet.guard([this] { playFrom("n"); }));
            // The caption grows and moves up 15, away from the written fraction. State 126 moves
            // it down 15 again at scale 1, so the two shifts have to cancel out; the other caption
            // does the same in mirror image at 126 and 143.
            resize(*cp_, 1.5, -15);
        });
        write(112, "ntxt", QString::number(fraction.n), around({column, 236}, 90, 56), figure(46));
        stopAt(126, [this, &curdiag] {
            curdiag.blinkall(sheet.guard([this] { playFrom("d"); }));
            resize(*tp_, 1.5, 15);
            resize(*cp_, 1, 15);
        });
        write(130, "dtxt", QString::number(fraction.d()), around({column, 294}, 90, 56), figure(46));

        board(132, {60, 392, 724, 80});
        write(136, "conclusion", fraction.conclusion(), {76, 402, 534, 60}, figure(28));
        at(143, [this] { resize(*tp_, 1, -15); });
        offerGotIt(143);
        stopAt(155);
    }

private:
    static constexpr double column = 690;

    Node& addCaption(const QString& name, const QString& words, double y, QColor colour) {
        auto& caption = sheet.addNamed<ui::Panel>(name, around({column, y}, 134, 32), colour);
        caption.add<Text>(words, caption.rect(), ui::title(17, ui::white));
        ui::popIn(caption);
        return caption;
    }

    void resize(Node& caption, double scale, double down) {
        sheet.tween(caption, {.y = caption.y() + down, .scale = scale, .ms = 1000});
    }

    Ref<Node> cp_;
    Ref<Node> tp_;
};

} // namespace

ShadedFractionsModule::ShadedFractionsModule()
    : QuestionModule({.kind = "text",
                      .layout = {600, {40, 90}, {80, 370}, {150, 79}, 10, 20},
                      .panel = panel::shadedFractions,
                      .optionsOrigin = {15, 14}}) {
    at(1, [] {
        key::scolorArray = {"0x0000CC", "0x99CC00", "0xCCFF00", "0xFFFF00", "0xFF9900", "0xFF3399", "0xFF0000",
                            "0xCC00FF", "0x9900FF", "0x0099FF", "0x6699FF", "0x993399", "0x660000", "0xCC6699"};
    });
}

Question ShadedFractionsModule::generate() {
    fraction_ = ShadedFraction::draw(chance());
    curdiag_ = addSpace({400, 268}, "diagram").add<FractionFigure>(fraction_.kind, fraction_.n);
    ui::popIn(*curdiag_);
    return fraction_.question();
}

void ShadedFractionsModule::present() {
    // The question slides to the position held in the keys, counted from this space, so (60, -2)
    // is added to where it ends up.
    heading_ = addSpace({60, -2});
    slideQuestionIn(heading_->addNamed<QuestionBox>("question_mc", curquestion, style));
    raiseOptionsIn();
}

// The figure is left standing, because the sheet still has to make its parts blink.
void ShadedFractionsModule::explain() {
    dismiss(*heading_);
    dismissOptions();
    scene.addNamed<ansclip_12>("ansclip", fraction_, *curdiag_).playFrom(2);
}

} // namespace velmora::topics::shaded_fractions
