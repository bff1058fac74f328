/*
 * Draws one option as a row of pictures in two groups and, for the right answer, counts them aloud
 * while the sum builds up next to them. The constructor parses the entry into sum_, which fixes
 * the plates, the pictures and the numbers of the sum. showRightAns() starts a chain of timed
 * steps: addTics() counts one group and then calls its done action, which plays the next label of
 * pb_ and leads on to countSecondGroup(). pictures_ and placeOf() share one index, which runs
 * through the first group and on into the second.
 */
#include "topics/first/picture_addition/picture_row.h"

#include "platform/display/drawing.h"
#include "platform/display/effects.h"
#include "platform/media/sound.h"
#include "topics/host/question_keys.h"
#include "topics/host/worked_answer.h"
#include "ui/motion.h"

namespace velmora::topics::picture_addition {
namespace {

constexpr double pitch = 50;
constexpr double pictureSide = 40;
constexpr int beatMs = 400;

QPointF placeOf(int index) {
    return {25 + pitch * index, 25};
}

/// A line that grows along the row under the pointer.
class rows_strip_mc_6 final : public Clip {
public:
    explicit rows_strip_mc_6(QRectF box) : Clip(box) {
        during(2, 22, [this](Layer& layer) {
            auto& strip = layer.add<ui::Panel>(QRectF(), ui::gold);
            layer.animate(660, ease::strongOut, [this, &strip](double progress) {
                strip.setBox({0, 0, size().width() * progress, size().height()});
            });
        });
        stopAt(22);
    }
};

/// The sum beside a row. Each of its labels brings in one more number or sign.
class ansplayboxmc_9 final : public WorkedAnswer {
public:
    ansplayboxmc_9(PictureSum sum, QRectF gotItBox) {
        struct Section {
            const char* label;
            int first, written, last;
            const char* field;
            QString text;
            QRectF box;
        };
        // For each section the label stands on frame first, the text comes in on written and the
        // clip halts on last, so playing from a label adds one piece of the sum and waits.
        const Section sections[] = {
            {"s1", 2, 7, 19, "n1txt", QString::number(sum.num1), {514, 5, 26, 44}},
            {"p", 20, 21, 39, "plus", "+", {538, 5, 24, 44}},
            {"s2", 40, 41, 61, "n2txt", QString::number(sum.num2), {560, 5, 26, 44}},
            {"e", 62, 63, 84, "equals", "=", {585, 5, 24, 44}},
            {"s3", 85, 86, 101, "anstxt", QString::number(sum.tot()), {608, 5, 42, 44}},
        };
        at(2, [this] { ui::popIn(sheet.add<ui::Panel>(QRectF(510, 4, 145, 47), ui::ink, 14)); });
        for (const Section& section : sections) {
            label(section.label, section.first);
            write(section.written, section.field, section.text, section.box,
                  section.last == 101 ? figure(30) : sentence(30));
            stopAt(section.last);
        }
        offerGotIt(101, gotItBox);
    }
};

/// Below the last of the three rows, whichever row it belongs to.
QRectF gotItBoxOf(int position) {
    // The box is relative to its own row, so an upper row needs a larger offset: position 1 goes
    // three row steps down and position 3 only one, less 5 each time.
    return QRectF(255, (4 - position) * (key::oHeight() + key::ooGap()) - 5, 150, 50);
}

} // namespace

// Members are set up in the order of their declaration, which puts sum_ before pb_; the sum clip
// needs it already parsed.
option_mc_5::option_mc_5(const QString& entry, int position)
    : OptionButton(entry, position, ui::paper), sum_(PictureSum::parse(entry)),
      r1strip_(face.addNamed<rows_strip_mc_6>("r1strip", QRectF(16, face.size().height() - 1, size().width() - 32, 5))),
      container_(face.addNamed("container", QRectF(6, 3, 0, 0))),
      pb_(face.addNamed<ansplayboxmc_9>("pb", sum_, gotItBoxOf(position))) {
    // A plate of its own colour under each group tells the two apart; the pictures keep their colours, which are part
    // of what they show.
    container_.add<ui::Panel>(QRectF(1, 1, pitch * sum_.num1 - 3, 48), QColor(0xFFEDB8), 14);
    // For "3-2" the first plate runs from x = 1 to 148 and this one from 152 to 249, which leaves
    // a gap between the groups.
    container_.add<ui::Panel>(QRectF(pitch * sum_.num1 + 2, 1, pitch * sum_.num2 - 3, 48), QColor(0xD6ECFF), 14);
    for (int index = 0; index < sum_.tot(); ++index) {
        const QRectF box = around(placeOf(index), pictureSide, pictureSide);
        pictures_.push_back(&container_.add<Picture>(countablePicture(key::imagenum()), box));
    }
    zoomIn([](int) { return 1800; });
}

// Zooms still running are cancelled first, so that two tweens do not drive the scale of one
// picture at once when the pointer comes over early.
void option_mc_5::zoomIn(const std::function<int(int)>& ms) {
    for (Job& zoom : std::exchange(zooms_, {}))
        zoom.cancel();
    for (int index = 0; Node * picture : pictures_) {
        picture->setScale(0);
        zooms_.push_back(life().tween(*picture, {.scale = 1, .ms = ms(index++), .ease = ease::elasticOut}));
    }
}

void option_mc_5::onOver() {
    r1strip_.playFrom(2);
    zoomIn([](int index) { return 200 * (index + 1); });
}

void option_mc_5::onOut() {
    r1strip_.jumpTo(1);
}

void option_mc_5::onChosen() {
    sound::play("clicksnd01");
    OptionButton::onChosen();
}

void option_mc_5::showRightAns() {
    raise();
    addTics(0, sum_.num1, [this] {
        pb_.playFrom("s1");
        life().after(2 * beatMs, [this] {
            pb_.playFrom("p");
            sound::play(life(), "pls", [this] { countSecondGroup(); });
        });
    });
}

void option_mc_5::countSecondGroup() {
    // The callbacks below hold copies of this lambda, because they run after the method has
    // returned.
    const auto sayTotal = [this] {
        pb_.playFrom("s3");
        sound::play(life(), numberVoice(sum_.tot()));
    };
    addTics(sum_.num1, sum_.num2, [this, sayTotal] {
        pb_.playFrom("s2");
        life().after(beatMs, [this, sayTotal] {
            pb_.playFrom("e");
            sound::play(life(), "eql", [this, sayTotal] { life().after(beatMs, sayTotal); });
        });
    });
}

// All ticks are scheduled at once: three pictures get theirs after 400, 800 and 1200 ms, and done
// follows the last. A count of 0 would schedule nothing and done would not run, so each group
// needs at least one picture.
void option_mc_5::addTics(int first, int count, Action done) {
    for (int number = 1; number <= count; ++number)
        life().after(number * beatMs, [=, this] {
            // In the second group of "3-2" first is 3, so the indices are 3 and 4 while the voice
            // says 1 and 2.
            addTic(first + number - 1);
            sound::play(life(), numberVoice(number));
            if (number == count)
                done();
        });
}

void option_mc_5::addTic(int index) {
    const bool firstGroup = index < sum_.num1;
    const auto paintTick = [firstGroup](QPainter& painter, QRectF box) {
        ui::paintSlab(painter, box, firstGroup ? ui::green : ui::blue, box.width());
        ui::paintGlyph(painter, ui::Glyph::Tick, around(box.center(), 12, 12), ui::white);
    };
    const QRectF corner = around(placeOf(index) + QPointF(13, 13), 21, 21);
    ui::popIn(container_.addNamed<Drawing>(firstGroup ? "tg" : "tb", corner, paintTick));
    ui::bob(*pictures_.at(index), 1, 7);
}

} // namespace velmora::topics::picture_addition
