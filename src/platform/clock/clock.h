#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>

namespace velmora {

using Action = std::function<void()>;

/// All of the app's time. Screens reach it through an `Owner`, so that what they start ends with them.
class Clock {
public:
    /// A due time in milliseconds, and a serial number that keeps alarms of the same time in order.
    using Alarm = std::pair<qint64, quint64>;

    virtual ~Clock() = default;

    /// Milliseconds since the clock was made.
    virtual qint64 now() const = 0;
    virtual QDateTime dateTime() const = 0;

    /// The next beat of a rhythm, so that all that moves at one rate moves together.
    qint64 nextBeat(int perSecond) const;

    Alarm set(qint64 due, Action action);
    void cancel(Alarm alarm) { alarms_.erase(alarm); }

protected:
    virtual void alarmsChanged() {}
    /// Runs the earliest alarm, which must exist.
    void ring();

    std::map<Alarm, Action> alarms_;
};

/// Follows the wall clock, and sleeps until the next alarm.
class RealClock final : public Clock {
public:
    RealClock();
    qint64 now() const override { return elapsed_.elapsed(); }
    QDateTime dateTime() const override { return QDateTime::currentDateTime(); }

private:
    void alarmsChanged() override;

    QElapsedTimer elapsed_;
    QTimer timer_;
};

/// Moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime::currentDateTime()) : start_(std::move(start)) {}
    qint64 now() const override { return now_; }
    QDateTime dateTime() const override { return start_.addMSecs(now_); }

    /// Lets time pass. `settle` runs first and after each moment at which alarms rang.
    void advance(qint64 milliseconds, const Action& settle = {});

private:
    QDateTime start_;
    qint64 now_ = 0;
};

Clock& appClock();
/// Whether a clock is in use: tools that only draw pictures have none.
bool clockInUse();

/// Makes `clock` the app's clock. It must outlive everything that is started on it.
void useClock(Clock& clock);

} // namespace velmora
