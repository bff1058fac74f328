/*
 * Plays a show of fact cards along one timeline, with a stretch of 40 states for each fact. The
 * constructor lays the stretches out through addStep; state 2 jumps to the first, which runs one
 * state and stops with its card up. Next or Back resumes the timeline at the forward or back part
 * of that stretch, where the card slides off, and the end of the part plays from the neighbouring
 * fact's label. Each card is a clip with its own timeline, so its entrance runs on while the show
 * is stopped.
 */
#include "learning/amazing_facts.h"

namespace velmora {

namespace {

constexpr int firstEntrance = 10;
// A stretch has to hold both ways out, one after the other: forward from entrance + 2 and back
// from entrance + 20, each for up to 15 states. The last ends at entrance + 35, short of the next
// entrance at + 40.
constexpr int statesPerStep = 40;
constexpr int leavingStates = 15; ///< Half a second
constexpr int firstLeavingStates = 12;
constexpr int slide = 1000;

struct Fact {
    const char* className;
    const char* picture;
    const char* heading;
    const char* words;
    int promptsAt; ///< The state of the step clip where its prompts slide in
};

/// The twelfth fact is part of the show, though no button leads to it.
constexpr Fact facts[] = {
    {"AF_step_01_356", "keycap-0", "Zero",
     "Mathematicians in ancient India were among the first to use zero as a number.", 58},
    {"AF_step_02_358", "honeybee", "Hexagons",
     "Bees build their honeycomb from hexagons: six-sided cells that fit "
     "together with no gaps.",
     75},
    {"AF_step_03_360", "keycap-9", "Magic nine",
     "Multiply a number by 9 and add up the digits, again and again. You "
     "always end with 9: 9 × 7 = 63, and 6 + 3 = 9.",
     65},
    {"AF_step_04_361", "game-die", "Dice sevens",
     "On a dice the numbers on opposite faces always add up to 7: 1 and 6, "
     "2 and 5, 3 and 4.",
     98},
    {"AF_step_05_362", "input-numbers", "A number palindrome",
     "111,111,111 × 111,111,111 = 12,345,678,987,654,321. "
     "It reads the same both ways!",
     83},
    {"AF_step_06_363", "snowflake", "Six arms",
     "Snowflakes grow with six arms, because of the way water freezes "
     "into ice.",
     79},
    {"AF_step_07_364", "sun-with-face", "Sunlight", "Light from the Sun takes about eight minutes to reach the Earth.",
     76},
    {"AF_step_08_365", "hundred-points", "One to a hundred", "Add up all the numbers from 1 to 100 and you get 5,050.",
     70},
    {"AF_step_09_366", "exploding-head", "A googol",
     "A googol is 1 followed by a hundred zeros. That is more than "
     "the grains of sand on every beach.",
     96},
    {"AF_step_10_367", "alarm-clock", "Minutes in a day", "A day has 24 hours of 60 minutes: 24 × 60 = 1,440 minutes.",
     62},
    {"AF_step_11_368", "triangular-ruler", "Triangles",
     "The three angles of any triangle on a flat page add up to "
     "180 degrees.",
     108},
    {"AF_step_12_369", "infinity", "Pi",
     "The digits of pi, 3.14159…, go on for ever and never settle into a pattern "
     "that repeats.",
     77},
};

constexpr int steps = std::size(facts);

/// One fact, which plays its own entrance and then slides in its prompts.
class FactStep final : public Clip {
public:
    FactStep(const Fact& fact, bool hasPrevious) : Clip(stageRect) {
        setObjectName(fact.className);
        at(1, [this] { play(); });
        // The layer ends on the very state where the clip stops, so the card stays up. With
        // promptsAt 58 the prompts start to slide at 58 and the clip stops at 65.
        during(1, fact.promptsAt + 7, [fact, hasPrevious, this](Layer& layer) {
            auto& card = layer.add<ui::Panel>(QRectF(80, 86, 640, 300), ui::paper, 28, 6);
            auto& picture = card.add<ui::Badge>(fact.picture, QRectF(30, 60, 180, 180), ui::tint);
            card.addNamed<Text>("heading_txt", fact.heading, QRectF(230, 34, 380, 60), ui::title(32).left());
            auto& words = card.addNamed<Text>("fact_txt", fact.words, QRectF(230, 100, 380, 170), ui::body(23).left());
            ui::popIn(picture, 200);
            ui::fadeIn(words, 600, 700);
            ui::slideIn(card, {0, 40}, 500);

            auto& nexttxt = layer.add<Picture>("backhand-index-pointing-down", QRectF(930, 344, 56, 56));
            nexttxt.setObjectName("nexttxt");
            Picture* prevtxt = nullptr;
            if (hasPrevious) {
                prevtxt = &layer.add<Picture>("backhand-index-pointing-down", QRectF(-125, 344, 56, 56));
                prevtxt->setObjectName("prevtxt");
            }
            at(fact.promptsAt, [&layer, &nexttxt, prevtxt] {
                // The pointers come to rest just above the Next and Back buttons of addStep, which
                // stand at the same x, 732 and 70. Move them together.
                layer.tween(nexttxt, {.x = 732, .ms = 600});
                if (prevtxt)
                    layer.tween(*prevtxt, {.x = 70, .ms = 600});
            });
        });
        stopAt(fact.promptsAt + 7);
    }
};

} // namespace

int amazing_facts_mc_355::entranceOf(int step) {
    // Steps count from 1: step 1 enters at 10, step 2 at 50 and step 12 at 450.
    return firstEntrance + (step - 1) * statesPerStep;
}

amazing_facts_mc_355::amazing_facts_mc_355() : Clip(stageRect) {
    at(2, [this] { jumpTo("step1"); });
    // The end is the entrance that a thirteenth step would have, 490, so the backdrop outlasts the
    // last stretch, which ends at 485.
    during(2, entranceOf(steps + 1), [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        layer.add<ui::Ribbon>("Amazing facts", ui::orange);
    });
    for (int step = 1; step <= steps; ++step)
        addStep(step);
}

void amazing_facts_mc_355::addStep(int step) {
    const QString number = QString::number(step);
    const int entrance = entranceOf(step);
    const int forward = entrance + 2;
    const int back = entrance + 20;
    // For step 2, with its entrance at 50, the show stops at 51, leaves forward from 52 to 67 and
    // back from 70 to 85. Step 1 leaves in fewer states, from 12 to 24, and has no way back.
    const int forwardStates = step == 1 ? firstLeavingStates : leavingStates;

    label("step" + number, entrance);
    label(step == 1 ? "step1_ex" : "step" + number + "_n", forward);
    at(entrance, [this] { play(); });

    during(entrance, back + leavingStates, [this, step, number, forward, back, forwardStates](Layer& layer) {
        auto& stepClip = layer.addNamed<FactStep>("step" + number, facts[step - 1], step > 1);
        auto& next =
            layer.add<ui::RoundButton>("nextbtn" + number, ui::Glyph::Next, QRectF(732, 412, 56, 58), ui::gold);
        next.onTap([this, forward] { playFrom(forward); });
        if (step > 1)
            layer.add<ui::RoundButton>("prevbtn" + number, ui::Glyph::Back, QRectF(70, 412, 56, 58), ui::paper)
                .onTap([this, back] { playFrom(back); });
        at(forward, [&layer, &stepClip, forwardStates] {
            // States are turned into milliseconds so that the slide ends as the timeline reaches
            // its jump: 15 states at 30 a second take 500 ms, and 12 take 400 ms.
            layer.tween(stepClip, {.x = -slide, .ms = forwardStates * 1000 / statesPerSecond, .ease = ease::strongIn});
        });
        at(back, [&layer, &stepClip] {
            layer.tween(stepClip, {.x = slide, .ms = leavingStates * 1000 / statesPerSecond, .ease = ease::strongIn});
        });
    });
    stopAt(entrance + 1);

    at(forward + forwardStates, [this, step] {
        // Next on step 11 therefore closes the show: state 1 lies before the backdrop and the
        // cards.
        if (step == 11 || step == steps)
            jumpTo(1);
        else
            playFrom("step" + QString::number(step + 1));
    });
    if (step > 1) {
        label("step" + number + "_p", back);
        at(back + leavingStates, [this, step] { playFrom("step" + QString::number(step - 1)); });
    }
}

} // namespace velmora
