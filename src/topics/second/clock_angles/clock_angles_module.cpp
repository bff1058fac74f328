/*
 * Asks about a clock's angle and then works the answer out in two stages. The angle drawn by
 * generate feeds the question, the face and the explanation, so all three agree. Presenting drops
 * the heading in and shows the clock. Explaining removes the options and opens a right angle over
 * the dial; when that clip ends, its callback removes the heading and starts the written
 * explanation.
 */
#include "topics/second/clock_angles/clock_angles_module.h"

#include "platform/display/drawing.h"
#include "registry/keys/play.h"
#include "topics/host/angle_curve.h"
#include "topics/host/panel_forms.h"
#include "topics/host/question_box.h"
#include "topics/host/worked_answer.h"
#include "ui/motion.h"
#include "ui/painting.h"

namespace velmora::topics::clock_angles {
namespace {

/// Opens a right angle from the minute hand, to compare the hands with. Unturned, it ends at 3 o'clock.
class RightAngleGuide final : public Clip {
public:
    explicit RightAngleGuide(Action finished) {
        during(2, 90, [this](Layer& layer) {
            auto& guide = layer.add<Drawing>(around({}, 200, 200),
                                             [this](QPainter& painter, QRectF box) { paintGuide(painter, box); });
            // The painter reads opened_, so each step stores the new value first and then asks for
            // a repaint; without the update the wedge would stay as it was last painted.
            layer.animate(1800, ease::smooth, [this, &guide](double progress) {
                opened_ = 90 * progress;
                guide.update();
            });
        });
        at(60, [this] {
            // Direction -45 lies halfway between the guide's edges at -90 and 0, and 108 puts the
            // label just beyond the dial's radius of 100.
            auto& tag = add<ui::Panel>(around(towards(-45, 108), 44, 26), ui::green);
            tag.add<Text>("90°", tag.rect(), ui::title(16, ui::white));
            // The label turns with the clip, so it is turned back by the same amount to keep its
            // text upright. This relies on the rotation being set before the clip plays, as
            // explain does.
            tag.setRotation(-rotation());
            ui::popIn(tag);
        });
        stopAt(90, std::move(finished));
    }

private:
    void paintGuide(QPainter& painter, QRectF box) const {
        constexpr double reach = ClockFace::radius - 3;
        painter.translate(box.center());
        painter.fillPath(wedge(reach, -90, opened_), QColor(0x1B, 0x80, 0x49, 45));
        painter.setPen(QPen(ui::green, 2, Qt::DashLine));
        // The moving edge is 65 long (100 - 3 - 32), which stops it short of the numerals, centred
        // 77 from the middle.
        painter.drawLine(QPointF(), towards(opened_ - 90, reach - 32));
        painter.setPen(ui::roundPen(ui::green, 2));
        // The square corner is drawn once the guide is fully open, when the progress has reached
        // exactly 1.
        if (opened_ == 90)
            painter.drawPolyline(QPolygonF({{0, -28}, {28, -28}, {28, 0}}));
    }

    double opened_ = 0;
};

/// States the rule and applies it to the hands.
class Explanation final : public WorkedAnswer {
public:
    explicit Explanation(const ClockAngle& angle) {
        board(2, {416, 84, 364, 388});
        // Each text completes the one before it: for 30 the board reads "Any angle less than 90°
        // is", "acute", "This angle is 30°, so it is", "acute!".
        write(3, "s1", angle.rule(), {430, 100, 336, 76}, sentence(28));
        write(43, "s2", angle.kind(), {430, 178, 336, 52}, figure(38));
        write(75, "measure", "This angle is " + degreesText(angle.degrees) + ",\nso it is", {430, 250, 336, 76},
              sentence(28));
        write(102, "s3", angle.kind() + "!", {430, 328, 336, 62}, figure(46));
        finishAt(152, middleButton.translated(198, -4));
    }
};

} // namespace

ClockAnglesModule::ClockAnglesModule()
    : QuestionModule({.kind = "text",
                      .layout = {320, {360, 150}, {450, 270}, {150, 80}, 70, 25},
                      .panel = panel::clock,
                      .optionsOrigin = {73, -16}}) {}

Question ClockAnglesModule::generate() {
    angle_ = ClockAngle::draw(chance());
    return angle_.question();
}

void ClockAnglesModule::present() {
    options_mc->setPos(key::optionsXpos(), key::optionsYpos());
    heading_ = addSpace({78, -14});
    auto& question = heading_->addNamed<QuestionBox>("question_mc", curquestion, style);
    question.setPos(key::questionXpos(), -200);
    question.setOpacity(0.01);
    scene.tween(question, {.alpha = 1, .ms = 1000});
    scene.tween(question, {.y = 120, .ms = 1200, .ease = ease::backOut});

    diagram_ = addSpace({210, 270}).addNamed<ClockFace>("diagram", angle_, key::timerstarted());
    diagram_->setScale(1.6);
}

void ClockAnglesModule::explain() {
    dismissOptions();
    auto& expl = scene.addNamed<Explanation>("expl", angle_);
    auto& cck = diagram_->my_mc.addNamed<RightAngleGuide>("cck", [this, &expl] {
        dismiss(*heading_);
        expl.playFrom(2);
    });
    // Unturned, the guide starts at -90, so adding 90 brings its start onto the minute hand. With
    // the minute hand at 0 it is turned by 90 and opens from 3 o'clock to 6 o'clock.
    cck.setRotation(angle_.minuteHand + 90);
    cck.playFrom(2);
}

} // namespace velmora::topics::clock_angles
