#pragma once

#include "platform/clock/clock.h"

#include <QEasingCurve>

#include <memory>
#include <optional>
#include <vector>

namespace velmora {

class Node;

/// The named easings. Any other `QEasingCurve::Type` works too.
namespace ease {
inline constexpr auto linear = QEasingCurve::Linear;
inline constexpr auto regularOut = QEasingCurve::OutQuad;
inline constexpr auto regularIn = QEasingCurve::InQuad;
inline constexpr auto smooth = QEasingCurve::InOutSine;
inline constexpr auto quarticOut = QEasingCurve::OutQuart;
inline constexpr auto strongOut = QEasingCurve::OutQuint;
inline constexpr auto strongIn = QEasingCurve::InQuint;
inline constexpr auto backOut = QEasingCurve::OutBack;
inline constexpr auto elasticOut = QEasingCurve::OutElastic;
inline constexpr auto bounceOut = QEasingCurve::OutBounce;
} // namespace ease

/// Where a tween takes a node from where it is. What is not given stays.
struct Tween {
    std::optional<double> x, y, scale, rotation, alpha;
    int ms = 300;
    int delay = 0;
    QEasingCurve::Type ease = ease::strongOut;
    Action done;
};

/// A handle on something an owner started. Dropping the handle does not stop it.
class Job {
public:
    Job() = default;
    void cancel();
    bool isRunning() const;

private:
    friend class Owner;
    struct State;
    std::weak_ptr<State> state_;
};

/// Owns timers, tweens and handlers: when it ends, none of them runs again, and it starts no more until it begins anew.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { end(); }

    Job after(qint64 ms, Action action);
    Job every(qint64 ms, Action action);
    /// Runs on each beat of a rhythm that all owners share.
    Job onBeat(int perSecond, Action action);

    /// Calls `step` at the display's rate with the eased progress from 0 to 1, then `done`.
    Job animate(int ms, QEasingCurve::Type easing, std::function<void(double)> step, Action done = {}, int delay = 0);
    /// Ends early, without `done`, when the node goes.
    Job tween(Node& node, Tween tween);

    /// Wraps a handler so that it does nothing once the owner has ended, even if it has begun again since.
    template <class Handler>
    auto guard(Handler handler) const {
        return [life = std::weak_ptr(life_), handler = std::move(handler)](auto&&... arguments) {
            if (!life.expired())
                handler(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Runs once, when the owner ends.
    void onEnd(Action action);

    /// Expires when the owner ends, even if it has begun again since.
    std::weak_ptr<const bool> lifetime() const { return life_; }

    bool isLive() const { return life_ != nullptr; }
    void end();
    /// Ends all that was started so far, and begins anew.
    void restart();

private:
    /// `next` gives the following due time from the last one; a job that has no `next` runs once.
    Job start(qint64 due, std::function<qint64(qint64)> next, Action action);

    std::shared_ptr<bool> life_ = std::make_shared<bool>();
    std::vector<Job> jobs_;
    std::vector<Action> endings_;
};

} // namespace velmora
