#pragma once

#include "platform/clock/owner.h"

namespace velmora::shell {

/// Times the start-up in tenths of a second, and reads as minutes and seconds.
class Stopwatch {
public:
    void startWatch() {
        resetWatch();
        mainTimer_.restart();
        mainTimer_.every(100, [this] { timerUpdate(); });
    }
    void stopWatch() { mainTimer_.end(); }
    void resetWatch() {
        tenths_ = 0;
        updateTime();
    }

    QString loadingtime() const { return reading(tenths_); }
    /// Minutes and seconds, two digits each; the hours are left out.
    static QString reading(int tenths) { return QString::asprintf("%02d:%02d", tenths / 600 % 60, tenths / 10 % 60); }
    Action onReading;

private:
    void timerUpdate() {
        ++tenths_;
        updateTime();
    }
    void updateTime() const {
        if (onReading)
            onReading();
    }

    int tenths_ = 0;
    Owner mainTimer_;
};

} // namespace velmora::shell
