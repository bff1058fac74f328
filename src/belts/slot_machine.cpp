/*
 * Runs a spin of the three reels from the drawn line to the reported result. `spinR` and `spinW`
 * choose the line and hand it to `start`, which schedules the reels through `roll` or
 * `rollQuickly`; the last reel to rest calls `finish`, which lights the boxes, publishes the pay
 * and calls the host. Every timer and tween of a spin belongs to `spin_`, so restarting it drops
 * whatever is still pending. `line_` holds the line in play and is read by the callbacks long
 * after `start` has returned.
 */
#include "belts/slot_machine.h"

#include "contracts/level_play.h"
#include "contracts/sound_library.h"
#include "registry/keys/belts.h"
#include "registry/keys/topics.h"

namespace velmora {
namespace {

using slots::losingSymbol;

// The order of the tests matters: a quick spin plays the small win sound for any win, even a big
// one, but a loss sounds the same at both speeds.
void playResultSound(const slots::Pay& pay, bool quick) {
    if (pay.curcoins == 0)
        key::sound_library->play_slot_fx_lose();
    else if (quick || pay.wintypeS == "small")
        key::sound_library->play_slot_small_win();
    else if (pay.wintypeS == "smallsp")
        key::sound_library->play_slot_small_sp_win();
    else if (pay.wintypeS == "mid")
        key::sound_library->play_slot_mid_win();
    else
        key::sound_library->play_slot_big_win();
}

} // namespace

maingamemc_837::maingamemc_837() : Clip(stageRect), bag_(key::slotsArrO().texts()) {
    for (int reel = 0; reel < reelCount; ++reel)
        reels_[reel] =
            &addNamed<slotsbarmc_845>(QString("slot%1").arg(reel + 1), SlotCabinet::window(reel), 100 + 50 * reel);
    dmd = &addNamed<dmd_847>("dmd");
    for (int reel = 0; reel < reelCount; ++reel)
        boxes_[reel] = &addNamed<spbox_841>(QString("sp%1box").arg(reel + 1), SlotCabinet::window(reel));
    sparks2 = &addNamed<ReelSparks>("sparks2", SlotCabinet::window(1));
    sparks3 = &addNamed<ReelSparks>("sparks3", SlotCabinet::window(2));

    at(1, [this] { setstartPoint(); });
    // The callbacks in `spin_` capture this clip, so they are ended along with its life.
    life().onEnd([this] { spin_.end(); });
    hide();
    key::mainmc = this;
}

void maingamemc_837::spinR() {
    const slots::Result result = slots::resultOf(bag_.draw(chance()), chance());
    // An outcome without a voice leaves `curAudio` as it was.
    if (!result.voice.isEmpty())
        key::curAudio = result.voice;
    start(result.line, key::spinautoslots());
}

void maingamemc_837::spinW() {
    start({losingSymbol, losingSymbol, losingSymbol}, false);
}

void maingamemc_837::setstartPoint() {
    // Restarting comes first, so that no pending callback can move a reel or call `finish` after
    // the reset below.
    spin_.restart();
    for (slotsbarmc_845* reel : reels_)
        reel->toStart();
    for (Clip* light :
         std::initializer_list<Clip*>{&cupsbganim, dmd, sparks2, sparks3, boxes_[0], boxes_[1], boxes_[2]})
        light->jumpTo(1);
}

void maingamemc_837::exitspboxes() {
    cupsbganim.jumpTo(1);
    for (spbox_841* box : boxes_)
        if (!box->isAt(1))
            box->playFrom("ex");
}

void maingamemc_837::keepQuestionInView(bool smoothly) {
    // Below the bar over play; the machine may shrink to half its size to stay clear.
    constexpr QRectF area{8, 76, 784, 396};
    constexpr double gap = 16, smallest = 0.5;
    std::vector<QRectF> keepClear;
    // Collects a node's box, children included, in the coordinates of this clip's parent, the same
    // ones `setPos` uses. Null and hidden nodes are passed over, and the rest get a 16 px margin.
    const auto keep = [this, &keepClear](const Node* node) {
        if (node && node->isVisible() && parentItem())
            keepClear.push_back(node->mapRectToItem(parentItem(), node->boundingRect() | node->childrenBoundingRect())
                                    .adjusted(-gap, -gap, gap, gap));
    };
    keep(key::question_words.node());
    // The chosen option and the others beside it, whose words the machine would half cover.
    if (const Node* chosen = key::chosen_option.node(); chosen && chosen->parentNode())
        for (const Node* option : chosen->parentNode()->childNodes())
            if (typeid(*option) == typeid(*chosen))
                keep(option);
    const QRectF outline = SlotCabinet::outline;
    const std::optional<QRectF> place = slots::placeClearOf(outline.size(), area, keepClear, smallest);
    // When no place is large enough, the machine goes back to full size at its home position, even
    // if it then covers the question.
    const double scale = place ? place->width() / outline.width() : 1;
    const QPointF origin = transformOriginPoint();
    // Scaling happens about the transform origin, so a point p lands at position + origin + (p -
    // origin) * scale, solved here for the position. With an origin at x 400, scale 0.5 and a
    // target of 8, x is 8 - 400 + 125 = -267.
    const QPointF position = place ? place->topLeft() - origin - (outline.topLeft() - origin) * scale : QPointF();
    if (!smoothly) {
        setScale(scale);
        return setPos(position);
    }
    // Differences too small to notice start no tween.
    if (std::abs(scale - this->scale()) > 0.01 || (position - pos()).manhattanLength() > 2)
        spin_.tween(*this, {.x = position.x(), .y = position.y(), .scale = scale, .ms = 250});
}

void maingamemc_837::start(const slots::Line& line, bool quick) {
    spin_.restart();
    keepQuestionInView(false);
    // A question that is still coming in may move into the machine's way.
    for (const int ms : {300, 700, 1200})
        spin_.after(ms, [this] { keepQuestionInView(true); });
    line_ = line;
    cabinet_.run(spin_);
    for (int reel = 0; reel < reelCount; ++reel) {
        reels_[reel]->setResult(line[reel]);
        // Reels start 1000 ms apart, or 200 ms apart in a quick spin, the first after one such
        // wait. With the slides from `rollOf`, a line that opens with the losing symbol comes to
        // rest at 2500, 3500 and 4500 ms.
        spin_.after((reel + 1) * (quick ? 200 : 1000), [this, reel, quick] { quick ? rollQuickly(reel) : roll(reel); });
    }
}

void maingamemc_837::roll(int reel) {
    const slots::Roll times = slots::rollOf(line_, reel);
    spin_.after(times.cue, [this, reel] { playStopCue(reel); });
    reels_[reel]->roll(spin_, times.slide, [this, reel] { stopped(reel); });
}

void maingamemc_837::rollQuickly(int reel) {
    // The last reel slides longest, so the quick reels rest at 500, 700 and 1100 ms and `finish`
    // runs after the others are still.
    if (reel == reelCount - 1)
        reels_[reel]->roll(spin_, 500, [this] { finish(true); });
    else
        reels_[reel]->roll(spin_, 300, [] { key::sound_library->play_slot_rollend_clip(); });
}

void maingamemc_837::playStopCue(int reel) const {
    if (line_[reel] == losingSymbol)
        key::sound_library->play_slot_rollend_clip();
    else if (reel == 0)
        key::sound_library->play_slot_fx_bonus_appear_1();
    else if (reel == 1)
        key::sound_library->play_slot_fx_bonus_appear_2();
    else if (std::ranges::all_of(line_, &slots::Symbol::isSpecial))
        key::sound_library->play_slot_fx_bonus_appear_3();
    else
        key::sound_library->play_slot_fx_appear_3();
}

void maingamemc_837::stopped(int reel) {
    reels_[reel]->animateob(spin_);
    // Both sparks go out at each stop, and the code below lights the ones for the next reel again
    // if they are due.
    sparks2->jumpTo(1);
    sparks3->jumpTo(1);
    if (reel == reelCount - 1) {
        dmd->playFrom(2);
        return finish(false);
    }

    // With no special in the line this is 3, which no reel here reaches. A special on reel 0
    // lights `sparks2` and then `sparks3`; a first special on reel 1 lights `sparks3` alone. The
    // drum roll sounds once, at the first special.
    const auto firstSpecial = std::ranges::find_if(line_, &slots::Symbol::isSpecial) - line_.begin();
    if (firstSpecial == reel)
        key::sound_library->play_slot_fx_reel_stop_drum_roll_special();
    if (firstSpecial <= reel)
        (reel == 0 ? sparks2 : sparks3)->playFrom(2);
}

void maingamemc_837::finish(bool quick) {
    for (int reel = 0; reel < reelCount; ++reel) {
        if (slots::isLit(line_, reel))
            boxes_[reel]->playFrom("en");
        if (quick) {
            reels_[reel]->reset123();
            reels_[reel]->toStart();
        }
    }

    const slots::Pay pay = slots::payFor(line_);
    key::curcoins = pay.curcoins;
    playResultSound(pay, quick);
    if (pay.curcoins == 0)
        return key::slot_host->checkforlives();

    // Both win types are stored before `setcoins` hands over to the host, since the win messages
    // pick their celebration and count-up from them.
    key::wintype = pay.wintype;
    key::wintypeS = pay.wintypeS;
    if (pay.wintype == "smallsp")
        cupsbganim.playFrom(2);
    key::slot_host->setcoins();
}

} // namespace velmora
