/*
 * Runs a countdown of 100 ticks whose length comes from key::timesec, and plays the countdown
 * screen from "to" when none are left. Starting again cancels the running count.
 */
#include "main/services/qualifier_timer.h"

#include "contracts/main_screens.h"
#include "contracts/main_states.h"
#include "registry/keys/play.h"

namespace velmora {

namespace {

constexpr int ticksInAll = 100;
constexpr double usualSeconds = 60;

} // namespace

QualifierTimer::QualifierTimer(Clip& mainRoot) {
    key::qualifier_clock = this;
    // Stops the count when the main root leaves these states, so it cannot run out on another
    // screen.
    mainRoot.during(root::ld, root::playing,
                    [this](Layer& play) { play.onEnd(life().guard([this] { stopTimer(); })); });
}

void QualifierTimer::startTimer() {
    const double seconds = key::timesec.number() > 0 ? key::timesec.number() : usualSeconds;
    ticks_.cancel();
    ticksLeft_ = ticksInAll;
    // 60 seconds give 60 * 1000 / 100 = 600 ms a tick; max keeps the interval at 1 ms or more.
    ticks_ = life().every(std::max(1, toWhole(seconds * 1000 / ticksInAll)), [this] { tick(); });
    key::timerstarted = "yes";
}

void QualifierTimer::stopTimer() {
    ticks_.cancel();
    key::timerstarted = "no";
}

void QualifierTimer::tick() {
    --ticksLeft_;
    if (key::countdownmc)
        key::countdownmc->showTimeLeft(ticksLeft_);
    if (ticksLeft_ > 0)
        return;
    stopTimer();
    mainScreen(Screen::countdownmc).playFrom("to");
}

} // namespace velmora
