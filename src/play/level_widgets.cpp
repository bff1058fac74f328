/*
 * Builds the animated pieces of the level screens, mostly as clips whose constructors lay out
 * nodes and tie actions, labels and stops to numbered states. A clip plays until a stop, and then
 * waits for a jump, a tap or a finished count to move it on. Several take an `Action` that hands
 * control back to the owner at a stop or on a tap. Registry values such as the question count and
 * belt colour are read when a state runs, so they must be set before the clip is played to it.
 * Both belt chart clips draw through `BeltChart`, which holds the segment names and widths they
 * share.
 */
#include "play/level_widgets.h"

#include "contracts/topic_loader.h"
#include "platform/media/sound.h"
#include "registry/keys/play.h"
#include "registry/keys/topics.h"
#include "ui/kit.h"

namespace velmora {

namespace {

constexpr int turnMs = 300;
constexpr int countStepMs = 50;
// Two more every 50 ms is 40 a second: a count to 20 takes ten ticks, or half a second.
constexpr int countStep = 2;

// The colour comes as the decimal text of an RGB number: "16711680" is 0xFF0000, a pure red. Text
// that is no such number, "#ff0000" included, gives white.
QColor beltColour(const QString& colour) {
    bool isNumber = false;
    const uint rgb = colour.toUInt(&isNumber);
    return isNumber ? QColor(QRgb(rgb)) : ui::white;
}

/// Squeezes a node to nothing across its width and back, for a card's turn.
void setWidthFactor(Node& node, double factor) {
    const double middle = node.size().width() / 2;
    // The shifts keep the node's middle in place: at width 200 and factor 0.5, the left edge goes
    // from 0 to 50 and the right edge from 200 to 150. The floor of 0.01 keeps the scale from
    // reaching zero, where the transform could not be inverted.
    node.setTransform(QTransform().translate(middle, 0).scale(std::max(factor, 0.01), 1).translate(-middle, 0));
}

} // namespace

// The cards

quetsion_card_89::quetsion_card_89(QRectF box, Action turned) : Clip(box) {
    auto& back = add<ui::Panel>(rect(), ui::violet, 18, 6);
    back_ = &back;
    // This inner clip has no pictures of its own. Its two states only recolour the back, and
    // `useSecondFace` jumps to the second.
    cmc = &back.addNamed<Clip>("cmc", back.rect());
    cmc->at(1, [&back] { back.setColour(ui::violet); });
    cmc->stopAt(2, [&back] { back.setColour(ui::blue); });
    back.add<Picture>("glowing-star", around({rect().center().x(), 70}, 64, 64));
    back.add<Text>("?", QRectF(0, 96, rect().width(), 62), ui::title(64, ui::white));

    auto& front = add<ui::Panel>(rect(), ui::paper, 18, 6);
    front_ = &front;
    front.setVisible(false);
    const auto addStars = [&front](const QString& name, int count) -> Node& {
        auto& row = front.addNamed<Node>(name, QRectF(0, 24, front.rect().width(), 40));
        // Stars are 30 wide at most and shrink to fit with 10 free at each side: on a card 150
        // wide, five stars get 130 / 5 = 26 each.
        const double size = std::min(30.0, (front.rect().width() - 20) / count);
        // Places are counted from the row's middle: three stars stand at -1, 0 and 1 times the
        // size, five at -2 to 2.
        for (int star = 0; star < count; ++star)
            row.add<Picture>(
                "star", around({front.rect().width() / 2 + (star - (count - 1) / 2.0) * size, 20}, size - 2, size - 2));
        return row;
    };
    Node& three = addStars("c3mc", 3);
    Node& five = addStars("c5mc", 5);
    auto& count = front.addNamed<Text>("tq_txt", "", QRectF(0, 62, front.rect().width(), 64), ui::title(60));
    front.add<Text>("questions", QRectF(8, 124, front.rect().width() - 16, 32), ui::body(18, ui::muted));

    label("play", 2);
    at("play", [this, &three, &five, &count] {
        sound::play("card_flip");
        const int questions = key::cltotq();
        // Only a count of exactly 3 shows the short row. Any other count shows five stars, while
        // the text gives the true number.
        three.setVisible(questions == 3);
        five.setVisible(questions != 3);
        count.setText(key::cltotq.text());
        life().animate(turnMs, ease::smooth, [this](double progress) {
            // The faces swap at half time, when the width factor |1 - 2 * 0.5| is 0 and the card
            // is edge on. At a quarter and at three quarters of the turn it is half as wide as at
            // rest.
            const bool showingFront = progress >= 0.5;
            back_->setVisible(!showingFront);
            front_->setVisible(showingFront);
            setWidthFactor(*this, std::abs(1 - 2 * progress));
        });
    });
    stopAt(11, std::move(turned));
}

// The arrow and the play button

selctcardarrow_mc_83::selctcardarrow_mc_83(Action play) : Clip(QRectF(0, 0, 150, 150)) {
    auto& hand = add<Picture>("backhand-index-pointing-down", around({75, 40}, 64, 64));
    at(1, [this, &hand] {
        ui::bob(hand, 4, 8);
        // The parameter `play` hides the method of that name, so `this->` is needed to run the
        // clip and not the caller's action.
        this->play();
    });
    // The arrow rests here. The button beyond is reached only by going to the "play" label.
    stopAt(52);
    label("play", 53);
    during(53, 95, [this, play](Layer& layer) {
        auto& button = layer.add<ui::Button>("play_btn", "Play", QRectF(5, 86, 140, 58));
        ui::popIn(button);
        // The tap is joined only at state 72, so a tap while the button is still popping in starts
        // nothing.
        at(72, [&button, play] {
            button.onFirstTap(play);
            ui::pulse(button);
        });
    });
    stopAt(95);
}

// The belt charts

BeltChart::BeltChart(QRectF box) : Node(box) {
    setPaints();
    add<ui::Panel>(rect(), ui::shade, rect().height() / 2).setOutline(ui::white, 2);
    bar_ = &add<ui::Panel>(QRectF(0, 0, width_, rect().height()), ui::white, rect().height() / 2);
}

// The order matters: both chart clips match these names by index with their own tables of states.
// A segment added or moved here must be added or moved there too.
const QStringList& BeltChart::segments() {
    static const QStringList all{"b_1", "b_2_1", "b_2_2", "b_3_1", "b_3_2", "b_3_3"};
    return all;
}

// Segments of one belt join up: "b_2_1" ends at 140, where "b_2_2" starts. An unknown name gives 5
// to 5, a bar that does not grow.
std::pair<double, double> BeltChart::widthsOf(const QString& segment) {
    static const QHash<QString, std::pair<double, double>> widths{
        {"b_1", {5, 272}},  {"b_2_1", {5, 140}},  {"b_2_2", {140, 272}},
        {"b_3_1", {5, 90}}, {"b_3_2", {90, 180}}, {"b_3_3", {180, 272}},
    };
    return widths.value(segment, {5, 5});
}

void BeltChart::paintIn(const QString& colour) {
    // The cast holds because the constructor makes `bar_` as a panel and nothing replaces it.
    static_cast<ui::Panel*>(bar_)->setColour(beltColour(colour));
}

void BeltChart::setWidth(double width) {
    // `width_` stays in chart units whatever the box: on a chart 544 wide, 140 is drawn as 280.
    width_ = width;
    // The bar is drawn on the chart's scale, which is 272 wide when full.
    bar_->setBox(QRectF(0, 0, rect().width() * width / 272, rect().height()));
}

chart_blinkanim_77::chart_blinkanim_77(QRectF box) : Clip(box), chart_(addNamed<BeltChart>("cbart", rect())) {
    constexpr int starts[] = {2, 54, 80, 107, 124, 141};
    constexpr int rests[] = {53, 79, 106, 123, 140, 158};
    // Each segment owns the states from its start to its rest, such as 2 to 53 and then 54 to 79,
    // so playing from a label never runs into the next segment.
    for (int index = 0; index < int(std::size(starts)); ++index) {
        const QString segment = BeltChart::segments()[index];
        label(segment, starts[index]);
        at(segment, [this, segment] {
            chart_.paintIn(key::curbeltcc());
            pass(segment);
        });
        stopAt(rests[index]);
    }
}

void chart_blinkanim_77::pass(const QString& segment) {
    // A screen left waiting comes to rest, as all motion does, at the segment's end.
    constexpr int mostPasses = 20;
    // A new segment, or the same one after `kill` or after its passes ran out, starts counting
    // afresh, since `running_` then differs from it.
    if (running_ != segment)
        passes_ = 0;
    // The 21st call ends the loop, so a segment runs 20 passes of a second each. Clearing
    // `running_` lets it be started again later.
    if (++passes_ > mostPasses)
        return running_.clear();
    running_ = segment;
    const auto [from, to] = BeltChart::widthsOf(segment);
    chart_.setWidth(from);
    life().animate(
        1000, ease::strongOut, [this, from, to](double progress) { chart_.setWidth(from + (to - from) * progress); },
        [this, segment] {
            // Checked only when a pass ends. After `kill`, or once another segment has taken over,
            // the old one does not start again.
            if (running_ == segment)
                pass(segment);
        });
}

// Naming a segment that is not the running one changes nothing.
void chart_blinkanim_77::kill(const QString& segment) {
    if (running_ == segment)
        running_.clear();
}

chart_fillanim_742::chart_fillanim_742(QRectF box) : Clip(box), chart_(addNamed<BeltChart>("cbart", rect())) {
    struct Steps {
        int paint, grow, rest, ms;
    };
    // Each row sets the colour and starting width in one state, grows in the next and then rests.
    // "b_1" is painted at 2, grows from 3 over two seconds and rests at 22. A jump to a "_go"
    // label skips the painting.
    constexpr Steps steps[] = {{2, 3, 22, 2000},   {23, 24, 45, 1500},  {46, 47, 71, 1500},
                               {72, 73, 91, 1000}, {92, 93, 112, 1000}, {113, 114, 133, 1000}};
    for (int index = 0; index < int(std::size(steps)); ++index) {
        const QString segment = BeltChart::segments()[index];
        const Steps step = steps[index];
        const auto [from, to] = BeltChart::widthsOf(segment);
        label(segment, step.paint);
        label(segment + "_go", step.grow);
        at(step.paint, [this, from] {
            chart_.paintIn(key::curbeltcc());
            chart_.setWidth(from);
        });
        at(step.grow, [this, from, to, step] {
            life().animate(step.ms, ease::strongOut,
                           [this, from, to](double progress) { chart_.setWidth(from + (to - from) * progress); });
        });
        stopAt(step.rest);
    }
}

// The start countdowns

countdownstart_clip::countdownstart_clip(Start start, Action done) : Clip(stageRect) {
    if (start == AtOnce)
        at(1, [this] { play(); });
    during(2, 104, [this](Layer& layer) {
        layer.add<ui::Scrim>();
        // The disc and its words stand above the game-on screen's word of cheer, which lies from 378 down.
        auto& disc = layer.add<ui::Panel>(around({400, 215}, 200, 200), ui::gold, 100, 8);
        auto& number = disc.addNamed<Text>("count_txt", "", disc.rect(), ui::title(96));
        layer.add<Text>("Get ready!", QRectF(200, 318, 400, 50), ui::title(32, ui::white));
        // The actions below run after this builder has returned, so they copy `show`. The disc and
        // number it refers to belong to the layer, which lasts from state 2 to 104.
        const auto show = [&disc, &number](const QString& words, const char* sound) {
            number.setText(words);
            number.setStyle(ui::title(words.size() > 1 ? 64 : 96));
            // Shrinking the disc first makes each word spring up anew, not just the first.
            disc.setScale(0.4);
            disc.life().tween(disc, {.scale = 1, .ms = 400, .ease = ease::backOut});
            sound::play(sound);
        };
        at(2, [show] { show("3", "count_tick"); });
        at(32, [show] { show("2", "count_tick"); });
        at(62, [show] { show("1", "count_tick"); });
        at(92, [show] { show("Go!", "count_go"); });
    });
    // One state past the layer's end, so the scrim and disc are gone when `done` runs.
    stopAt(105, std::move(done));
}

// The solve-or-play buttons

// The choice comes before the question can be answered, so it stands side by side in the middle, on a dim over it.
solvenplaybtnsmc_901::solvenplaybtnsmc_901() : Clip(stageRect) {
    during(2, 19, [this](Layer& layer) {
        auto& dim = layer.add<ui::Scrim>();
        ui::fadeIn(dim, 200);
        auto& solve = layer.add<ui::Button>("solve_btnmc", "Show me", around({300, 268}, 180, 68), ui::blue);
        auto& play = layer.add<ui::Button>("play_btnmc", "Play", around({500, 268}, 180, 68));
        ui::popIn(solve);
        ui::popIn(play, 100);
        solve.onFirstTap([this] {
            // Without an answer to show, or with nothing registered to show it, the tap still
            // plays the exit and the student is not left stuck on the choice.
            if (key::showAnswerAvail() && key::streaks)
                key::streaks->showAnswer();
            playFrom("ex");
        });
        play.onFirstTap([this] {
            key::asksolvemode = "no";
            playFrom("ex");
        });
        // The buttons drop 120 and fade within 300 ms, while the layer lasts on to state 19.
        at("ex", [&solve, &play, &dim] {
            for (Node* button : {static_cast<Node*>(&solve), static_cast<Node*>(&play)})
                button->life().tween(*button, {.y = button->y() + 120, .alpha = 0, .ms = 300});
            ui::fadeOut(dim, 300);
        });
    });
    stopAt(10);
    label("ex", 11);
    // After the exit the clip returns to state 1, ahead of the layer, ready to be played for
    // another question.
    at(20, [this] { jumpTo(1); });
}

// The answer counters

questins_attmpt_corrct_mc::questins_attmpt_corrct_mc(NumberKey total, NumberKey right, Action done)
    : Clip(QRectF(0, 0, 420, 170)) {
    auto& card = add<ui::Panel>(rect(), ui::paper, 24, 6);
    card.add<Picture>("memo", around({60, 50}, 56, 56));
    card.add<Text>("Questions", QRectF(100, 24, 200, 50), ui::title(24).left());
    auto& totalText = card.addNamed<Text>("total_txt", "", QRectF(300, 24, 100, 50), ui::title(32, ui::blue));
    card.add<Picture>("check-mark-button", around({60, 120}, 56, 56));
    card.add<Text>("Right", QRectF(100, 94, 200, 50), ui::title(24).left());
    auto& rightText = card.addNamed<Text>("answered_txt", "", QRectF(300, 94, 100, 50), ui::title(32, ui::green));
    ui::popIn(card);

    // The clip plays through the total's count at 61 and stops at 109. There the end of the second
    // count plays it on to 151, where `done` takes over.
    at(1, [this] { play(); });
    at(61, [this, &totalText, total] { countUp(totalText, total(), {}); });
    stopAt(109, [this, &rightText, right] { countUp(rightText, right(), [this] { play(); }); });
    stopAt(151, std::move(done));
}

// Counts up from 0 and ends on exactly `to`: for 7 it shows 2, 4, 6 and then 7. For 0 the first
// tick already ends it, so `then` still runs for a level without answers.
void questins_attmpt_corrct_mc::countUp(Text& text, int to, Action then) {
    auto shown = std::make_shared<int>(0);
    auto ticks = std::make_shared<Job>();
    *ticks = counting_.every(countStepMs, [&text, to, then, shown, ticks] {
        *shown += countStep;
        if (*shown < to)
            return text.setText(QString::number(*shown));
        text.setText(QString::number(to));
        // Stops the ticks before `then`, so that the follow-up runs once.
        ticks->cancel();
        if (then)
            then();
    });
}

} // namespace velmora
