/*
 * Keeps alarms in a map sorted by due time, then by serial number, so the earliest is at the
 * front. RealClock sleeps on a single-shot timer until that one is due, while VirtualClock jumps
 * from one due time to the next inside advance().
 */
#include "platform/clock/clock.h"

namespace velmora {
namespace {
Clock* current = nullptr;
}

qint64 Clock::nextBeat(int perSecond) const {
    // Rounding the time up makes each beat later than now: at 60 a second, 16 gives 17 and 17
    // gives 34. Rounded down, 16 would give 16 again.
    const qint64 beat = now() * perSecond / 1000 + 1;
    return (beat * 1000 + perSecond - 1) / perSecond;
}

Clock::Alarm Clock::set(qint64 due, Action action) {
    static quint64 serial = 0;
    const Alarm alarm{due, ++serial};
    alarms_.emplace(alarm, std::move(action));
    if (alarms_.begin()->first == alarm)
        alarmsChanged();
    return alarm;
}

void Clock::ring() {
    // Taken out of the map before it runs, so the action may set or cancel alarms.
    alarms_.extract(alarms_.begin()).mapped()();
}

RealClock::RealClock() {
    elapsed_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] {
        const qint64 moment = now();
        while (!alarms_.empty() && alarms_.begin()->first.first <= moment)
            ring();
        alarmsChanged();
    });
}

void RealClock::alarmsChanged() {
    if (!alarms_.empty())
        timer_.start(static_cast<int>(std::max<qint64>(0, alarms_.begin()->first.first - now())));
}

void VirtualClock::advance(qint64 milliseconds, const Action& settle) {
    const qint64 end = now_ + milliseconds;
    const auto dueBy = [this](qint64 moment) { return !alarms_.empty() && alarms_.begin()->first.first <= moment; };
    for (;;) {
        if (settle)
            settle();
        if (!dueBy(end))
            break;
        now_ = std::max(now_, alarms_.begin()->first.first);
        while (dueBy(now_))
            ring();
    }
    now_ = end;
}

Clock& appClock() {
    if (!current)
        qFatal("no clock is in use");
    return *current;
}

bool clockInUse() {
    return current != nullptr;
}

void useClock(Clock& clock) {
    current = &clock;
}

} // namespace velmora
