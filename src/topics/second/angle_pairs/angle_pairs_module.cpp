/*
 * Asks whether two drawn angles make up the module's pairing, and explains the answer as a sum.
 * generate draws the pair that present shows and explain adds up, so the three agree through
 * pair_. The answer's states are spaced out to give each step time to be read.
 */
#include "topics/second/angle_pairs/angle_pairs_module.h"

#include "registry/keys/play.h"
#include "topics/host/panel_forms.h"
#include "topics/host/worked_answer.h"
#include "topics/second/angle_pairs/angle_drawing.h"

namespace velmora::topics::angle_pairs {
namespace {

/// Adds the two angles and compares their sum with the one that was asked about.
class ansmc_17 final : public WorkedAnswer {
public:
    explicit ansmc_17(const AnglePair& pair) {
        const auto cell = [](double x, double width) { return around({x, 368}, width, 48); };
        board(2, {20, 340, 760, 134});
        // The cells stand 75 apart and fill from left to right, as in 40 + 50 = 90, with the two
        // angles in the colours of the drawing.
        write(5, "a1", degreesText(pair.degrees[0]), cell(170, 100), figure(36).coloured(angleColours[0]));
        write(22, {}, "+", cell(245, 40), sentence(34));
        write(39, "a2", degreesText(pair.degrees[1]), cell(320, 100), figure(36).coloured(angleColours[1]));
        write(56, {}, "=", cell(395, 40), sentence(34));
        write(73, "a1a2", degreesText(pair.sum()), cell(470, 100), figure(36));
        write(95, "rule", pair.rule(), {36, 394, 570, 32}, ui::body(22, ui::white));
        // The conclusion ends at x 346 and the name starts at 354, so the two fields read as one
        // sentence: "So given angles are not complementary."
        write(147, "s5", pair.conclusion(), {36, 428, 310, 38}, sentence(25).right());
        write(170, "name", QString(pair.pairing.name) + '.', {354, 428, 250, 38}, figure(25).left());
        finishAt(233);
    }
};

} // namespace

AnglePairsModule::AnglePairsModule(const Pairing& pairing)
    : QuestionModule({.kind = "maths",
                      .layout = {250, {440, 65}, {530, 300}, {150, 100}, 10, 36},
                      .panel = panel::anglePairs,
                      .optionsOrigin = {215, 358}}),
      pair_{pairing} {}

Question AnglePairsModule::generate() {
    // The new pair carries the old one's pairing, so the module keeps asking about the same kind
    // of angles.
    pair_ = AnglePair::draw(pair_.pairing, chance());
    return pair_.question();
}

void AnglePairsModule::present() {
    // If the timer has already started, the finished drawing is shown without its animation.
    addSpace({400, 72}).addNamed<question_mc_1>("ques", curquestion, pair_, key::timerstarted()).setScale(1.2);
}

void AnglePairsModule::explain() {
    dismissOptions();
    scene.addNamed<ansmc_17>("ansmc", pair_).playFrom(2);
}

} // namespace velmora::topics::angle_pairs
