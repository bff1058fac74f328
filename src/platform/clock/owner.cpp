/*
 * Turns the clock's alarms into jobs that end with their owner. Timers, beats and animations all
 * go through start(), and a tween is an animation whose steps move a node. A job's state is held
 * by its pending alarm, while Job handles refer to it weakly, so cancelling the alarm lets the
 * state go. After end(), start() returns an empty handle until restart() gives the owner a new
 * life.
 */
#include "platform/clock/owner.h"

#include "platform/display/node.h"

namespace velmora {
namespace {
constexpr int displayRate = 60;

/// The furthest an easing goes on its way from 0 to 1: beyond 1 for one that overshoots.
double highestOf(QEasingCurve::Type ease) {
    // Samples the curve at 101 points; OutBack, for one, peaks at about 1.1.
    const QEasingCurve curve(ease);
    double highest = 1;
    for (int step = 0; step <= 100; ++step)
        highest = std::max(highest, curve.valueForProgress(step / 100.0));
    return highest;
}
} // namespace

/// Kept alive by its alarm alone.
struct Job::State : std::enable_shared_from_this<State> {
    std::function<qint64(qint64)> next;
    Action action;
    Clock::Alarm alarm;
    bool running = true;

    void schedule(qint64 due) {
        alarm = appClock().set(due, [self = shared_from_this(), due] {
            // The next alarm is set before the action runs, so that the action can cancel its own
            // job. A job that runs once already counts as not running inside its action.
            if (self->next)
                self->schedule(self->next(due));
            else
                self->running = false;
            self->action();
        });
    }
};

void Job::cancel() {
    if (const auto state = state_.lock()) {
        state->running = false;
        appClock().cancel(state->alarm);
    }
}

bool Job::isRunning() const {
    const auto state = state_.lock();
    return state && state->running;
}

Job Owner::start(qint64 due, std::function<qint64(qint64)> next, Action action) {
    if (!isLive())
        return {};
    const auto state = std::make_shared<Job::State>();
    state->next = std::move(next);
    state->action = std::move(action);
    state->schedule(due);

    // Forgets finished jobs at each start, or the list would grow for as long as the owner lives.
    std::erase_if(jobs_, [](const Job& job) { return !job.isRunning(); });
    jobs_.emplace_back().state_ = state;
    return jobs_.back();
}

Job Owner::after(qint64 ms, Action action) {
    return start(appClock().now() + ms, {}, std::move(action));
}

Job Owner::every(qint64 ms, Action action) {
    ms = std::max<qint64>(ms, 1);
    // Ticks missed while the machine slept are dropped, not fired in a burst.
    const auto next = [ms](qint64 due) { return std::max(due + ms, appClock().now() + 1); };
    return start(appClock().now() + ms, next, std::move(action));
}

Job Owner::onBeat(int perSecond, Action action) {
    const auto next = [perSecond](qint64) { return appClock().nextBeat(perSecond); };
    return start(next(0), next, std::move(action));
}

Job Owner::animate(int ms, QEasingCurve::Type easing, std::function<void(double)> step, Action done, int delay) {
    const qint64 begin = appClock().now() + delay;
    const qint64 finish = begin + ms;
    // Capped at the finish so that the last step falls exactly there: 100 ms begun at 0 steps at
    // 17, 34, 50, 67, 84 and 100.
    const auto next = [finish](qint64) { return std::min(appClock().nextBeat(displayRate), finish); };
    // The action needs a handle to its own job, which exists only once start() has returned, so
    // both share this one.
    const auto job = std::make_shared<Job>();
    *job = start(delay > 0 ? begin : next(0), next, [=, curve = QEasingCurve(easing)] {
        const qint64 now = appClock().now();
        // The end is exactly 1 whatever the curve gives, and an `ms` of 0 never reaches the
        // division.
        step(now >= finish ? 1 : curve.valueForProgress(static_cast<double>(now - begin) / ms));
        // The step may itself have cancelled the job or ended the owner, and then `done` must not
        // run.
        if (now < finish || !job->isRunning())
            return;
        job->cancel();
        if (done)
            done();
    });
    return *job;
}

Job Owner::tween(Node& node, Tween tween) {
    struct Pose {
        double x, y, scale, rotation, alpha;
    };
    // Filled at the first step and not here, so a delayed tween starts from where the node is
    // after the delay.
    const auto from = std::make_shared<std::optional<Pose>>();
    const auto step = [&node, from, tween](double progress) {
        if (!*from) {
            *from = Pose{node.x(), node.y(), node.scale(), node.rotation(), node.opacity()};
            // Announces the largest scale on the way: from 1 to 2 with OutBack that is about 2.1.
            if (tween.scale && *tween.scale > node.scale())
                node.willGrowTo(std::lerp(node.scale(), *tween.scale, highestOf(tween.ease)));
            if (tween.alpha && *tween.alpha > 0 && node.opacity() <= 0)
                node.willFadeIn();
        }
        const Pose& pose = **from;
        if (tween.x)
            node.setX(std::lerp(pose.x, *tween.x, progress));
        if (tween.y)
            node.setY(std::lerp(pose.y, *tween.y, progress));
        if (tween.scale)
            node.setScale(std::lerp(pose.scale, *tween.scale, progress));
        if (tween.rotation)
            node.setRotation(std::lerp(pose.rotation, *tween.rotation, progress));
        if (tween.alpha)
            node.setOpacity(std::lerp(pose.alpha, *tween.alpha, progress));
    };
    // An empty `done` stays empty, because a guard around it would look callable and throw when
    // called.
    const Action done = tween.done ? Action(node.life().guard(tween.done)) : Action();
    return animate(tween.ms, tween.ease, node.life().guard(step), done, tween.delay);
}

void Owner::onEnd(Action action) {
    if (isLive())
        endings_.push_back(std::move(action));
}

void Owner::end() {
    // The life goes first, so that endings can neither start jobs nor add endings. Both lists are
    // emptied before they are walked, so a nested end() repeats nothing.
    life_.reset();
    for (Job& job : std::exchange(jobs_, {}))
        job.cancel();
    for (const Action& ending : std::exchange(endings_, {}))
        ending();
}

void Owner::restart() {
    end();
    life_ = std::make_shared<bool>();
}

} // namespace velmora
