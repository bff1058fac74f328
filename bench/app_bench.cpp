// Launch time, frame times, taps, memory and resting CPU of the app, with no display (Qt's offscreen platform paints
// for real).
//
//   build/bin/app_bench [--stage WxH] [--runs N] [--log FILE] [PART...]   (all parts when none is named)
//
// The parts: launch, bare, signup, rest, memory, questions, store, taps, topic, and the frame scenes welcome, slots,
// path, list and belts (frames names all five).
#include "app/allocator.h"
#include "contracts/slot_machine.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/topic_showcase.h"
#include "platform/media/sound.h"
#include "registry/keys/store.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

using namespace velmora;

namespace {

QElapsedTimer sinceLaunch;

/// The window's size in pixels: `--stage WxH`. Launch and memory take the app's own window unless it is given.
QSize stagePixels(1280, 768);
bool stageGiven = false;
/// Each frame scene, launch and the bare window are measured this many times, and the median is told.
int runs = 3;
/// Every frame painted by the frame scenes, their setup included, one line each.
std::ofstream frameLog;

double milliseconds(qint64 nanoseconds) {
    return static_cast<double>(nanoseconds) / 1e6;
}

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double cpuMilliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

/// Tells when the stage's window has painted: as soon as the paint has ended, before any other event is handled.
class PaintWatch final : public QObject {
public:
    explicit PaintWatch(QWidget& viewport) { viewport.installEventFilter(this); }

    std::function<void()> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !painted || inPaint_)
            return false;
        // The paint is handed on at once, and the time is taken when it returns.
        inPaint_ = true;
        QCoreApplication::sendEvent(watched, event);
        inPaint_ = false;
        painted();
        return true;
    }

private:
    bool inPaint_ = false;
};

/// Resident memory of this process, in megabytes.
double residentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

/// Lets real time pass with the event loop running.
void idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

/// The window size of launch and memory: the app's own, unless `--stage` names one.
QSize windowPixels() {
    return stageGiven ? stagePixels : QSize(1200, 720);
}

/// Waits for a window's first paint, and tells how long after the process started it came, and the resident memory
/// two seconds after it. One line, which `measureAlone` reads.
void tellFirstPicture(const char* part, double firstFrame, std::optional<double> firstScreen) {
    idle(2000);
    std::cout << part << "-once: first " << firstFrame << " screen " << firstScreen.value_or(firstFrame) << " resident "
              << residentMegabytes() << '\n';
}

/// The app as `velmora` starts it, on the real clock, from a fresh data folder, with the real local server; shown in
/// a window of the bench's size, and started once it is connected.
struct RealApp {
    explicit RealApp(bool withSound) : ready((useClock(clock), useDevice(device), sound::useDevice(withSound), true)) {}

    void showAndStart(const std::function<void()>& started = {}) {
        app.stage().resize(windowPixels());
        app.stage().show();
        app.connect([this, started](const QString& problem) {
            if (!problem.isEmpty())
                quitWith(problem);
            app.start();
            if (started)
                started();
        });
    }

    const QTemporaryDir data;
    RealClock clock;
    drive::RecordingDevice device;
    const bool ready;
    net::HttpsTransport https;
    App app{Options{.data = data.path()}, https, https};
};

/// The app as `velmora` starts it, on the real clock, from a fresh data folder: the first painted frame, and the
/// first one with the sign-up screen on it. Then the CPU that the resting sign-up screen takes.
void launchAndRest(bool launch, bool rest) {
    RealApp real(false);
    App& app = real.app;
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
    real.showAndStart([&] {
        started = true;
        app.stage().viewport()->update();
    });
    while (!firstScreen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (launch)
        tellFirstPicture("launch", *firstFrame, firstScreen);
    if (rest) {
        constexpr int settleMs = 3000;
        constexpr int restMs = 10000;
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

/// The floor: a bare Graphics View window of the same size, in a process with the same libraries.
void bareWindow() {
    QGraphicsScene scene(0, 0, 800, 480);
    QGraphicsView view(&scene);
    view.setBackgroundBrush(QColor(0x23204A));
    view.setFrameShape(QFrame::NoFrame);
    PaintWatch watch(*view.viewport());
    std::optional<double> firstFrame;
    watch.painted = [&] {
        if (!firstFrame)
            firstFrame = milliseconds(sinceLaunch.nsecsElapsed());
    };
    view.resize(windowPixels());
    view.show();
    while (!firstFrame)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    tellFirstPicture("bare", *firstFrame, {});
}

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

/// Sends a pointer or key event to the stage's window as a person's hand would.
void pressAt(Stage& stage, QPointF point) {
    const QPointF place = stage.viewportTransform().map(point);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, place, stage.viewport()->mapToGlobal(place), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(stage.viewport(), &event);
    }
}

/// The app as `velmora` starts it, on the real clock, from a fresh data folder, with the real local server: a number
/// typed a digit at a time on the sign-up screen, then Save. Tells the time from the press on Save to the end of the
/// first painted frame with the welcome on it, and the intervals between the frames painted on the way: the first from
/// the press to the end of the first paint, the last ending with the welcome's first frame.
void signUpOnce() {
    // As `velmora` does: the tap on Save plays its sound.
    RealApp real(true);
    App& app = real.app;
    PaintWatch watch(*app.stage().viewport());
    std::optional<double> tapped;
    std::optional<double> welcomed;
    std::vector<double> painted;
    const auto welcomeShows = [&] {
        const auto* welcome = dynamic_cast<const Clip*>(app.stage().root().find("shell/welcomevertmc"));
        return welcome && welcome->state() >= 2;
    };
    watch.painted = [&] {
        if (!tapped || welcomed)
            return;
        painted.push_back(milliseconds(sinceLaunch.nsecsElapsed()));
        if (welcomeShows())
            welcomed = painted.back();
    };
    real.showAndStart();
    const auto waitFor = [&](const std::function<bool()>& done, const char* what) {
        QElapsedTimer patience;
        patience.start();
        while (!done()) {
            if (patience.elapsed() > 30'000) {
                std::cerr << "signup: no " << what << " within 30 s\n";
                std::exit(1);
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
    };
    const auto saveButton = [&] { return drive::controlsAt(app.stage(), "signup/savedetails_btnmc"); };
    waitFor([&] { return !saveButton().empty(); }, "sign-up screen");
    idle(1000);
    // A digit every 150 ms, as a quick hand types.
    for (const QChar digit : QString("9000000001")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(digit));
        QCoreApplication::sendEvent(&app.stage(), &press);
        idle(150);
    }
    idle(500);
    const QPointF spot = saveButton().front().spot;
    tapped = milliseconds(sinceLaunch.nsecsElapsed());
    pressAt(app.stage(), spot);
    waitFor([&] { return welcomed.has_value(); }, "welcome");
    std::cout << "signup-once: " << *welcomed - *tapped << " frames";
    for (double last = *tapped; const double end : painted)
        std::cout << ' ' << end - std::exchange(last, end);
    std::cout << '\n';
    app.close();
}

/// `signup-once` in a fresh process for each run: the medians, and each run's figure.
void signUpAlone(const char* program) {
    std::vector<double> times;
    std::vector<double> medians, highs, slowest;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        const QString size = QString("%1x%2").arg(windowPixels().width()).arg(windowPixels().height());
        child.start(program, {"--stage", size, "signup-once"});
        child.waitForFinished(120'000);
        const QString said = QString::fromUtf8(child.readAllStandardOutput());
        const QRegularExpressionMatch line = QRegularExpression(R"(signup-once: (\S+) frames ([^\n]+))").match(said);
        if (child.exitCode() != 0 || !line.hasMatch()) {
            std::cerr << "signup: a run failed: " << said.toStdString() << child.readAllStandardError().toStdString()
                      << '\n';
            std::exit(1);
        }
        times.push_back(line.captured(1).toDouble());
        std::vector<double> intervals;
        for (const QString& interval : line.captured(2).split(' ', Qt::SkipEmptyParts))
            intervals.push_back(interval.toDouble());
        medians.push_back(percentile(intervals, 0.5));
        highs.push_back(percentile(intervals, 0.99));
        slowest.push_back(percentile(intervals, 1));
    }
    const auto each = [](const std::vector<double>& values) {
        std::ostringstream text;
        for (std::size_t index = 0; index < values.size(); ++index)
            text << (index == 0 ? "" : ", ") << std::round(values[index] * 10) / 10;
        return text.str();
    };
    std::cout << "signup: from the press on Save to the welcome's first painted frame, on the wall, at "
              << windowPixels().width() << " x " << windowPixels().height() << ", median of " << runs
              << " runs: " << median(times) << " ms\n    each run: " << each(times)
              << " ms; the real clock and the local server, a fresh data folder and process each run\n";
    std::cout << "signup frames: median " << median(medians) << " ms, p99 " << median(highs) << " ms, slowest "
              << median(slowest) << " ms\n    the intervals between the frames painted from the press on Save to the "
              << "welcome's first, the first from the press; medians of " << runs << " runs; the slowest of each run "
              << each(slowest) << " ms\n";
}

/// Starts this program again for each run of `part`, so that each sees a fresh process, and tells the medians.
void measureAlone(const char* part, const char* program) {
    std::vector<double> firsts;
    std::vector<double> screens;
    std::vector<double> residents;
    for (int run = 0; run < runs; ++run) {
        QProcess child;
        const QString size = QString("%1x%2").arg(windowPixels().width()).arg(windowPixels().height());
        child.start(program, {"--stage", size, QString(part) + "-once"});
        child.waitForFinished(60'000);
        const QString said = QString::fromUtf8(child.readAllStandardOutput());
        const QRegularExpressionMatch line =
            QRegularExpression(R"(first (\S+) screen (\S+) resident (\S+))").match(said);
        if (child.exitCode() != 0 || !line.hasMatch()) {
            std::cerr << part << ": a run failed: " << said.toStdString() << child.readAllStandardError().toStdString()
                      << '\n';
            std::exit(1);
        }
        firsts.push_back(line.captured(1).toDouble());
        screens.push_back(line.captured(2).toDouble());
        residents.push_back(line.captured(3).toDouble());
    }
    const auto each = [](const std::vector<double>& values) {
        std::ostringstream text;
        for (std::size_t index = 0; index < values.size(); ++index)
            text << (index == 0 ? "" : ", ") << std::round(values[index] * 10) / 10;
        return text.str();
    };
    std::cout << part << " at " << windowPixels().width() << " x " << windowPixels().height() << ", median of " << runs
              << " runs: first painted frame " << median(firsts) << " ms";
    if (std::string(part) == "launch")
        std::cout << ", sign-up screen painted " << median(screens) << " ms";
    std::cout << " after the process started; resident memory 2 s after the first picture " << median(residents)
              << " MB\n    each run: first frame " << each(firsts) << " ms; resident " << each(residents) << " MB\n";
}

std::string spread(const std::vector<double>& times) {
    std::ostringstream text;
    text << times.size() << " times: median " << percentile(times, 0.5) << " ms, 99th percentile "
         << percentile(times, 0.99) << " ms, slowest " << percentile(times, 1) << " ms";
    return text.str();
}

/// One frame: the time on the wall since the frame before it was shown, its paint's time on the wall, and the CPU
/// time of the painting thread and of all the process's threads in its paint.
struct Frame {
    double interval;
    double wall;
    double thread;
    double process;
};

/// The app under the driver, on the virtual clock, in a shown window of the bench's stage size that paints only when
/// told to. Frames are paced as a window's are: each moves the screen on by 16 ms of the virtual clock, 16 ms on the
/// wall after the one before it began, or at once when that one ended later, and the event loop runs meanwhile, so
/// that what the thread pool finishes is taken in as the app would take it in. The time from one frame's end, when
/// the window has it, to the next's is the interval the window shows. While a scene is set up it paints its frames the
/// same way, and logs each frame.
class Session {
public:
    /// `asAWindow`: replies and pictures come in as the event loop brings them, and no step waits for them.
    explicit Session(std::string scene = "-", int run = 0, bool asAWindow = false)
        : driver_({.options = {.data = data_.path()}, .asAWindow = asAWindow}), scene_(std::move(scene)), run_(run) {
        stage().resize(stagePixels);
        QCoreApplication::processEvents();
    }

    Stage& stage() { return driver_.stage(); }
    drive::Driver& driver() { return driver_; }

    /// Carries out lines of the driver's language, and stops the bench at the first refusal. Time passes a frame at a
    /// time, each painted.
    void operator()(std::initializer_list<QString> lines) {
        for (const QString& line : lines) {
            static const QRegularExpression running(R"(^run (\d+)$)");
            if (const QRegularExpressionMatch match = running.match(line); match.hasMatch()) {
                for (int left = match.captured(1).toInt(); left > 0; left -= frameMs)
                    step(std::min(left, frameMs), "setup");
                continue;
            }
            if (const QJsonObject answer = drive::execute(driver_, line); !answer["ok"].toBool()) {
                std::cerr << "the driver refused \"" << line.toStdString()
                          << "\": " << answer["error"].toString().toStdString() << '\n';
                std::exit(1);
            }
        }
        // The driver keeps every exchange with the server for a test to read; the bench reads none.
        driver_.network().takeExchanges();
    }

    /// A full repaint of the window, in milliseconds on the wall; also notes the CPU that it took, and the interval
    /// since the last frame that the window showed.
    double paint(const char* phase = "measured") {
        const double ownBefore = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double startedAt = cpuMilliseconds(CLOCK_MONOTONIC);
        QElapsedTimer timer;
        timer.start();
        stage().setUpdatesEnabled(true);
        stage().viewport()->repaint();
        stage().setUpdatesEnabled(false);
        const double shownAt = milliseconds(sinceLaunch.nsecsElapsed());
        const Frame frame{shownAt - std::exchange(shownAt_, shownAt), milliseconds(timer.nsecsElapsed()),
                          cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - ownBefore,
                          cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore};
        if (frameLog.is_open())
            frameLog << scene_ << '\t' << run_ << '\t' << phase << '\t' << frameIndex_ << '\t' << frame.interval << '\t'
                     << frame.wall << '\t' << frame.thread << '\t' << frame.process << '\t' << std::fixed
                     << std::setprecision(3) << startedAt << std::defaultfloat << std::setprecision(6) << '\n';
        ++frameIndex_;
        if (std::string(phase) == "measured")
            measured.push_back(frame);
        return frame.wall;
    }

    /// The frames measured so far.
    std::vector<Frame> measured;

    /// Moves the screen on by one frame at a time, and times the repaint after each step.
    std::vector<double> frames(int count) {
        std::vector<double> times;
        for (int frame = 0; frame < count; ++frame)
            times.push_back(step(frameMs, "measured"));
        return times;
    }

    /// A finger put down, moved by `by` over `steps` frames and lifted, with a repaint timed after each move.
    std::vector<double> drag(QPointF from, QPointF by, int steps) {
        std::vector<double> times;
        send(QEvent::MouseButtonPress, from);
        for (int step = 1; step <= steps; ++step) {
            send(QEvent::MouseMove, from + by * step / steps);
            times.push_back(this->step(frameMs, "measured"));
        }
        send(QEvent::MouseButtonRelease, from + by);
        return times;
    }

    /// From the press on a control to the end of the first repaint after the lift.
    double tapAndPaint(const QString& path) {
        const QPointF spot = driver_.control(path).spot;
        QElapsedTimer timer;
        timer.start();
        send(QEvent::MouseButtonPress, spot);
        send(QEvent::MouseButtonRelease, spot);
        driver_.run(0);
        paint("tap");
        return milliseconds(timer.nsecsElapsed());
    }

    bool shows(const QString& path) {
        return std::ranges::any_of(
            driver_.controls(), [&](const drive::Sighting& control) { return drive::pathMatches(control.path, path); });
    }

private:
    static constexpr int frameMs = 16;

    double step(int ms, const char* phase) {
        awaitBeat();
        driver_.run(ms);
        return paint(phase);
    }

    /// Runs the event loop until 16 ms on the wall have passed since the last frame began, as a window's frames wait
    /// for the next beat of the display; at once when that has passed already.
    void awaitBeat() {
        const double due = begunAt_ + frameMs;
        for (double now = milliseconds(sinceLaunch.nsecsElapsed()); now < due;
             now = milliseconds(sinceLaunch.nsecsElapsed())) {
            QEventLoop loop;
            QTimer::singleShot(std::max(1, static_cast<int>(due - now)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        }
        QCoreApplication::processEvents();
        begunAt_ = milliseconds(sinceLaunch.nsecsElapsed());
    }

    void send(QEvent::Type type, QPointF point) {
        const QPointF place = stage().viewportTransform().map(point);
        QMouseEvent event(type, place, stage().viewport()->mapToGlobal(place),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(stage().viewport(), &event);
    }

    QTemporaryDir data_;
    drive::Driver driver_;
    std::string scene_;
    int run_;
    int frameIndex_ = 0;
    /// When the last frame began, and when the window was given the last frame, on the wall.
    double begunAt_ = 0;
    double shownAt_ = milliseconds(sinceLaunch.nsecsElapsed());
};

const std::initializer_list<QString> signUp = {"run 600",  "type 9000000001",         "tap signup/savedetails_btnmc",
                                               "run 5000", "tap board_form/save_btn", "run 1500"};
const std::initializer_list<QString> toTopics = {"tap c5", "run 1500", "tap chapterbtnmc3", "run 1500"};

/// A frame scene: its setup, painted as the app paints it, and then the frames that it measures.
struct Scene {
    const char* name;
    const char* what;
    std::function<void(Session&)> play;
};

const std::vector<Scene> scenes = {
    {"welcome",
     "the welcome screen from the tap that signs up, the number typed a digit at a time before it: the loading screen, "
     "then turning rays, the mascot, belts popping in",
     [](Session& session) {
         // A digit every 150 ms, as a quick hand types, each shown; then half a second before Save.
         session({"run 600"});
         for (const QChar digit : QString("9000000001"))
             session({"type " + QString(digit), "run 150"});
         session({"run 500"});
         session.driver().tap("signup/savedetails_btnmc");
         session.frames(170);
     }},
    {"slots", "the slot machine as a right answer brings it up, spinning a win to its end",
     [](Session& session) {
         session(signUp);
         session({"run 1500"});
         Clip& machine = session.driver().clip("mainmc");
         machine.setVisible(true);
         machine.setEnabled(true);
         key::mainmc->spinR();
         session.frames(600);
     }},
    {"belts", "the belt introduction, from the tap on a topic's \"Win the belts\" until the path shows",
     [](Session& session) {
         session(signUp);
         session(toTopics);
         session({"tap topicbtnmc0", "run 1500"});
         session.driver().tap("achieve_belts_btnmc");
         session.frames(6500 / 16);
     }},
    {"path",
     "the level path once the belt introduction has passed: the marker's run to its level, and the screen at rest",
     [](Session& session) {
         session(signUp);
         session(toTopics);
         session({"tap topicbtnmc0", "run 1500", "tap achieve_belts_btnmc", "run 6500"});
         session.frames(360);
     }},
    {"list", "the class list, dragged six times up and down and let go",
     [](Session& session) {
         session(signUp);
         session({"run 1500"});
         for (int stroke = 0; stroke < 6; ++stroke) {
             const double direction = stroke % 2 == 0 ? -1 : 1;
             session.drag({400, direction < 0 ? 400.0 : 150.0}, {0, 240 * direction}, 20);
             session.frames(40);
         }
     }},
};

/// Each scene `runs` times, each run in a fresh session; the medians over the runs of the intervals between the frames
/// that the window was given, its first included, and of the painting thread's CPU time in each frame.
void frames(const std::function<bool(const char*)>& wanted) {
    for (const Scene& scene : scenes) {
        if (!wanted(scene.name))
            continue;
        struct Figures {
            std::vector<double> medians, highs, slowest;
            void add(const std::vector<double>& values) {
                medians.push_back(percentile(values, 0.5));
                highs.push_back(percentile(values, 0.99));
                slowest.push_back(percentile(values, 1));
            }
            std::string told() const {
                std::ostringstream text;
                text << "median " << median(medians) << " ms, p99 " << median(highs) << " ms, slowest "
                     << median(slowest) << " ms";
                return text.str();
            }
        };
        Figures intervals;
        Figures thread;
        std::vector<double> eachSlowest;
        std::size_t count = 0;
        for (int run = 1; run <= runs; ++run) {
            Session session(scene.name, run, true);
            scene.play(session);
            std::vector<double> shown;
            std::vector<double> painting;
            for (const Frame& frame : session.measured) {
                shown.push_back(frame.interval);
                painting.push_back(frame.thread);
            }
            count = shown.size();
            intervals.add(shown);
            thread.add(painting);
            eachSlowest.push_back(percentile(shown, 1));
        }
        std::ostringstream slowestOfEach;
        for (std::size_t index = 0; index < eachSlowest.size(); ++index)
            slowestOfEach << (index == 0 ? "" : ", ") << std::round(eachSlowest[index] * 10) / 10;
        std::cout << scene.name << ": " << intervals.told() << '\n'
                  << "    " << scene.what << "; " << count << " frames at " << stagePixels.width() << " x "
                  << stagePixels.height() << ", paced 16 ms apart; median of " << runs
                  << " runs of the intervals on the wall between the frames the window was given, the first included;"
                  << " the slowest of each run " << slowestOfEach.str() << " ms\n"
                  << "    painting thread's CPU time a frame: " << thread.told() << '\n';
    }
}

/// Taps that change the screen, from the press to the first frame painted after it.
void taps() {
    Session session;
    session(signUp);
    session({"run 1500"});
    std::vector<double> times;
    for (int round = 0; round < 10; ++round) {
        times.push_back(session.tapAndPaint("c5"));
        session({"run 1500"});
        times.push_back(session.tapAndPaint("chapterbtnmc3"));
        session({"run 1500", "key back", "run 1500", "key back", "run 1500"});
    }
    std::cout << "taps: class and chapter buttons, tap to painted response, " << spread(times) << '\n';
}

/// A topic tap, with the real local server behind it, until its choice of play is painted.
void topicTap() {
    Session session;
    session(signUp);
    session(toTopics);
    std::vector<double> real;
    std::vector<double> animated;
    for (int round = 0; round < 10; ++round) {
        const QPointF spot = session.driver().control("topicbtnmc0").spot;
        QElapsedTimer timer;
        timer.start();
        session.driver().tap(spot);
        int virtualMs = 0;
        while (!session.shows("achieve_belts_btnmc") && virtualMs < 10'000) {
            session.driver().run(1);
            ++virtualMs;
        }
        session.paint("tap");
        real.push_back(milliseconds(timer.nsecsElapsed()));
        animated.push_back(virtualMs);
        session({"run 1500", "key back", "run 1500"});
    }
    std::cout << "topic tap: to its choice screen painted, real time " << spread(real)
              << "; the app's own waits on its clock: median " << percentile(animated, 0.5) << " ms\n";
}

/// Resident memory at the topic list.
void memoryAtTopics() {
    Session session;
    session(signUp);
    session(toTopics);
    session.paint();
    std::cout << "memory: at the topic list, painted at " << stagePixels.width() << " x " << stagePixels.height()
              << ": " << residentMegabytes() << " MB\n";
}

/// The growth of resident memory over many questions and topic changes.
void memoryOverQuestions(int questions, int topicChanges) {
    const QStringList topics{
        "class1/6_addition/c_1_ch_6_2_choose_correct_picture/c1_ch_6_2.so",
        "class2/2_even_and_odd/2_1_even_and_odd/c2_2_1.so",
        "class4/6_fractions/6_3_count_shaded_fraction/c4_6_3.so",
        "class5/6_geometry_basics/6_2_clock_angles/c5_6_2.so",
        "class6/4_basic_geometrical_ideas/4_13_circles/c6_4_13.so",
        "class7/5_lines_and_angles/5_0_check_complementary_supplementary/c7_5_0.so",
        "class8/1_rational_numbers/1_3_additive_and_multiplicative_inverse/c8_1_3.so",
        "class9/1_number_systems/1_6_laws_of_exponents_for_real_numbers/c9_1_6.so",
        "class10/1_real_numbers/1_2_euclids_division_lemma/c10_1_2.so",
    };
    Session session;
    session(signUp);
    const int questionsPerTopic = std::max(1, questions / topicChanges);
    // The driver steps over the app's waits without painting each frame; the bench paints once a topic.
    const auto ask = [&](std::initializer_list<QString> lines) {
        for (const QString& line : lines)
            drive::execute(session.driver(), line);
        session.driver().network().takeExchanges();
    };
    const auto changeTopic = [&](int change) {
        ask({"set showcase_topic " + topics[change % topics.size()], "play topic_showcase load", "run 500"});
        for (int question = 0; question < questionsPerTopic; ++question) {
            ask({"play topic_showcase ask", "run 1500"});
            if (question % 10 == 9)
                ask({"play topic_showcase explain", "run 3000"});
        }
        session.paint("topic");
        // Like the exchanges, the showcase's log of what the topic called belongs to the driver, not the app.
        if (auto* showcase = dynamic_cast<drive::TopicShowcase*>(&session.driver().clip("topic_showcase")))
            showcase->calls.clear();
    };
    // Once round every topic first, so that what is loaded once and kept is not counted as growth.
    for (int change = 0; change < topics.size(); ++change)
        changeTopic(change);
    const double before = residentMegabytes();
    std::ostringstream trend;
    for (int change = 0; change < topicChanges; ++change) {
        changeTopic(change);
        if ((change + 1) % 10 == 0)
            trend << ' ' << std::round(residentMegabytes() * 10) / 10;
    }
    const double after = residentMegabytes();
    std::cout << "memory: over " << topicChanges * questionsPerTopic << " questions and " << topicChanges
              << " topic changes: from " << before << " MB to " << after << " MB, growth " << after - before
              << " MB\n    after each 10 changes, MB:" << trend.str() << '\n';
}

/// Resident memory on the class screen, after opening the gift store, showing every gift of every shelf and leaving
/// the store again.
void memoryThroughStore() {
    Session session("store");
    session(signUp);
    session({"run 1500"});
    session.paint();
    const double before = residentMegabytes();
    session({"play storemc/storemc 2", "run 3000"});
    const double opened = residentMegabytes();
    const int shelves = key::storecattot();
    for (int shelf = 1; shelf <= shelves; ++shelf) {
        session({QString("tap sccatobj_%1").arg(shelf), "run 3000"});
        for (int gift = 1; gift < key::storeobjtot(); ++gift)
            session({"tap la_btnmc", "run 800"});
        session({"tap back_btn1", "run 1500"});
    }
    const double inside = residentMegabytes();
    session({"tap close_btnmc1", "run 3000"});
    session.paint();
    const double after = residentMegabytes();
    std::cout << "store: resident memory on the class screen before the store " << before << " MB, with the store open "
              << opened << " MB, after every gift of its " << shelves << " shelves " << inside
              << " MB, back on the class screen " << after << " MB: " << after - before << " MB more than before\n";
}

} // namespace

int main(int count, char** arguments) {
    sinceLaunch.start();
    // The app's memory is measured as `velmora` sets its allocator up.
    tuneAllocator();
    std::vector<std::string> named;
    std::string logPath = "app_bench-frames.tsv";
    for (int index = 1; index < count; ++index) {
        const std::string argument = arguments[index];
        const bool valued = argument == "--stage" || argument == "--runs" || argument == "--log";
        if (valued && index + 1 >= count) {
            std::cerr << argument << " needs a value\n";
            return 2;
        }
        if (argument == "--stage") {
            const QStringList sides = QString(arguments[++index]).split('x');
            stagePixels = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
            stageGiven = true;
            if (stagePixels.width() < 100 || stagePixels.height() < 100) {
                std::cerr << "--stage takes a size such as 1920x1080\n";
                return 2;
            }
        } else if (argument == "--runs") {
            runs = std::max(1, std::atoi(arguments[++index]));
        } else if (argument == "--log") {
            logPath = arguments[++index];
        } else {
            named.push_back(argument);
        }
    }
    const auto asked = [&](const char* part) { return std::ranges::count(named, part) > 0; };
    const auto wanted = [&](const char* part) { return named.empty() || asked(part); };
    drive::useHeadlessApplication();

    // A run of launch or of the bare window in a fresh process, which the parent started.
    if (asked("launch-once")) {
        launchAndRest(true, false);
        return 0;
    }
    if (asked("signup-once")) {
        signUpOnce();
        return 0;
    }
    if (asked("bare-once")) {
        bareWindow();
        return 0;
    }

    if (wanted("bare"))
        measureAlone("bare", arguments[0]);
    if (wanted("launch"))
        measureAlone("launch", arguments[0]);
    if (wanted("signup"))
        signUpAlone(arguments[0]);
    if (wanted("rest"))
        launchAndRest(false, true);
    // Before the frames and taps, whose sessions leave pictures in the cache; alone, it sees a fresh process.
    if (wanted("memory"))
        memoryAtTopics();
    if (wanted("questions"))
        memoryOverQuestions(5000, 100);
    if (wanted("store"))
        memoryThroughStore();
    const bool anyScene = std::ranges::any_of(scenes, [&](const Scene& scene) { return asked(scene.name); });
    if (wanted("frames") || anyScene) {
        frameLog.open(logPath);
        frameLog
            << "scene\trun\tphase\tframe\tinterval ms\tpaint wall ms\tpainting thread ms\tall threads ms\tstarted at "
               "ms\n";
        frames([&](const char* part) { return wanted("frames") || asked(part); });
        std::cout << "every frame: " << logPath << '\n';
    }
    if (wanted("taps"))
        taps();
    if (wanted("topic"))
        topicTap();
    return 0;
}
