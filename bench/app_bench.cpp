// Launch time, frame time and resting CPU of the app, with no display (Qt's offscreen platform paints for real).
//
//   build/bin/app_bench [launch|frames|rest]...   (all three when none is named)
#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/media/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <iostream>

using namespace velmora;

namespace {

QElapsedTimer sinceLaunch;

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

/// Tells when the stage's window has painted.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget& viewport) { viewport.installEventFilter(this); }

    std::function<void()> painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && painted)
            QTimer::singleShot(0, painted); // once this paint has ended
        return false;
    }
};

/// The app as `velmora` starts it, on the real clock, from a fresh data folder: the first painted frame, and the
/// first one with the sign-up screen on it. Then the CPU that the resting sign-up screen takes.
void launchAndRest(bool launch, bool rest) {
    const QTemporaryDir data;
    RealClock clock;
    drive::RecordingDevice device;
    useClock(clock);
    useDevice(device);
    openDataFolder(data.path());
    sound::useDevice(false);

    net::HttpsTransport https;
    App app(Options{.data = data.path()}, https, https);
    PaintWatch watch(*app.stage().viewport());
    std::optional<double> firstFrame;
    std::optional<double> firstScreen;
    bool started = false;
    watch.painted = [&] {
        const double now = milliseconds(sinceLaunch.nsecsElapsed());
        if (!firstFrame)
            firstFrame = now;
        else if (started && !firstScreen && !app.stage().root().childNodes().empty())
            firstScreen = now;
    };
    app.stage().resize(1200, 720);
    app.stage().show();
    app.connect([&](const QString& problem) {
        if (!problem.isEmpty())
            quitWith(problem);
        app.start();
        started = true;
        app.stage().viewport()->update();
    });
    while (!firstScreen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (launch) {
        std::cout << "launch: first painted frame " << *firstFrame << " ms, first screen painted " << *firstScreen
                  << " ms after the process started\n";
    }
    if (rest) {
        constexpr int settleMs = 3000;
        constexpr int restMs = 10000;
        const auto idle = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
        idle(settleMs);
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wait;
        wait.start();
        idle(restMs);
        const double share = (cpuSeconds() - cpuBefore) / (static_cast<double>(wait.elapsed()) / 1000) * 100;
        std::cout << "rest: the resting sign-up screen takes " << share << " % of one core over " << restMs / 1000
                  << " s\n";
    }
    app.close();
}

/// Paints the stage at 1280 x 768 while a busy screen moves, on the virtual clock, one frame each 1/60 s.
void frames() {
    const QTemporaryDir data;
    drive::Driver driver({.options = {.data = data.path()}});
    for (const char* line : {"run 600", "type 9000000001", "tap signup/savedetails_btnmc", "run 1500"})
        drive::execute(driver, line);

    Stage& stage = driver.stage();
    stage.setUpdatesEnabled(true);
    stage.setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    stage.resize(1280, 768);
    QCoreApplication::processEvents();

    // The welcome screen: turning rays, the mascot and nine belts popping in.
    constexpr int frameCount = 360;
    std::vector<double> times;
    for (int frame = 0; frame < frameCount; ++frame) {
        driver.run(16);
        QElapsedTimer timer;
        timer.start();
        stage.viewport()->repaint();
        times.push_back(milliseconds(timer.nsecsElapsed()));
    }
    std::cout << "frames: welcome screen at 1280 x 768, " << frameCount << " frames: median " << percentile(times, 0.5)
              << " ms, 99th percentile " << percentile(times, 0.99) << " ms, slowest " << percentile(times, 1)
              << " ms\n";
}

} // namespace

int main(int count, char** arguments) {
    sinceLaunch.start();
    drive::useHeadlessApplication();
    QStringList wanted = QCoreApplication::arguments().mid(1);
    if (wanted.isEmpty())
        wanted = {"launch", "frames", "rest"};
    Q_UNUSED(count);
    Q_UNUSED(arguments);
    if (wanted.contains("launch") || wanted.contains("rest"))
        launchAndRest(wanted.contains("launch"), wanted.contains("rest"));
    if (wanted.contains("frames"))
        frames();
    return 0;
}
