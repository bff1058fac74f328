// Launch time, frame times, taps, memory and resting CPU of the app, with no display (Qt's offscreen platform paints
// for real).
//
//   build/bin/app_bench [launch|rest|frames|taps|topic|memory]...   (all of them when none is named)
#include "contracts/slot_machine.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/topic_showcase.h"
#include "platform/media/sound.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <time.h>

#include <iostream>
#include <sstream>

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

/// Resident memory of this process, in megabytes.
double residentMegabytes() {
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

std::string spread(const std::vector<double>& times) {
    std::ostringstream text;
    text << times.size() << " times: median " << percentile(times, 0.5) << " ms, 99th percentile "
         << percentile(times, 0.99) << " ms, slowest " << percentile(times, 1) << " ms";
    return text.str();
}

/// The app under the driver, on the virtual clock, in a 1280 x 768 window that paints only when told to.
class Session {
public:
    Session() : driver_({.options = {.data = data_.path()}}) {
        stage().resize(1280, 768);
        QCoreApplication::processEvents();
    }

    Stage& stage() { return driver_.stage(); }
    drive::Driver& driver() { return driver_; }

    /// Carries out lines of the driver's language, and stops the bench at the first refusal.
    void operator()(std::initializer_list<QString> lines) {
        for (const QString& line : lines)
            if (const QJsonObject answer = drive::execute(driver_, line); !answer["ok"].toBool()) {
                std::cerr << "the driver refused \"" << line.toStdString()
                          << "\": " << answer["error"].toString().toStdString() << '\n';
                std::exit(1);
            }
        // The driver keeps every exchange with the server for a test to read; the bench reads none.
        driver_.network().takeExchanges();
    }

    /// A full repaint of the window, in milliseconds. Also notes the CPU time that it took, in this thread and in
    /// all of the process's threads, which a busy machine disturbs less than the time on the wall.
    double paint() {
        const double ownBefore = cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const double allBefore = cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        QElapsedTimer timer;
        timer.start();
        stage().setUpdatesEnabled(true);
        stage().viewport()->repaint();
        stage().setUpdatesEnabled(false);
        const double wall = milliseconds(timer.nsecsElapsed());
        paintingCpu.push_back(cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - ownBefore);
        processCpu.push_back(cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allBefore);
        return wall;
    }

    /// Tells the frame times, and what CPU they took, and starts the CPU counts again.
    std::string report(const std::vector<double>& times) {
        std::ostringstream text;
        text << spread(times) << "\n    CPU of the painting thread: median " << percentile(paintingCpu, 0.5)
             << " ms, 99th percentile " << percentile(paintingCpu, 0.99) << " ms; of all threads: median "
             << percentile(processCpu, 0.5) << " ms, 99th percentile " << percentile(processCpu, 0.99) << " ms";
        paintingCpu.clear();
        processCpu.clear();
        return text.str();
    }

    std::vector<double> paintingCpu;
    std::vector<double> processCpu;

    /// Moves the screen on by one sixtieth of a second at a time, and times the repaint after each step.
    std::vector<double> frames(int count) {
        std::vector<double> times;
        for (int frame = 0; frame < count; ++frame) {
            driver_.run(16);
            times.push_back(paint());
        }
        return times;
    }

    /// A finger put down, moved by `by` over `steps` frames and lifted, with a repaint timed after each move.
    std::vector<double> drag(QPointF from, QPointF by, int steps) {
        std::vector<double> times;
        send(QEvent::MouseButtonPress, from);
        for (int step = 1; step <= steps; ++step) {
            send(QEvent::MouseMove, from + by * step / steps);
            driver_.run(16);
            times.push_back(paint());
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
        paint();
        return milliseconds(timer.nsecsElapsed());
    }

    bool shows(const QString& path) {
        return std::ranges::any_of(
            driver_.controls(), [&](const drive::Sighting& control) { return drive::pathMatches(control.path, path); });
    }

private:
    void send(QEvent::Type type, QPointF point) {
        const QPointF place = stage().viewportTransform().map(point);
        QMouseEvent event(type, place, stage().viewport()->mapToGlobal(place),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(stage().viewport(), &event);
    }

    QTemporaryDir data_;
    drive::Driver driver_;
};

const std::initializer_list<QString> signUp = {"run 600",  "type 9000000001",         "tap signup/savedetails_btnmc",
                                               "run 5000", "tap board_form/save_btn", "run 1500"};
const std::initializer_list<QString> toTopics = {"tap c5", "run 1500", "tap chapterbtnmc3", "run 1500"};

/// The 99th percentile frame on busy screens.
void frames(const std::function<bool(const char*)>& wanted) {
    if (wanted("welcome")) {
        Session session;
        session({"run 600", "type 9000000001", "tap signup/savedetails_btnmc", "run 300"});
        std::cout << "frames: welcome screen (turning rays, the mascot, belts popping in), "
                  << session.report(session.frames(150)) << '\n';
    }
    if (wanted("slots")) {
        Session session;
        session(signUp);
        session({"run 1500"});
        // The machine as a right answer brings it up: shown over the screen, spinning a win to its end.
        Clip& machine = session.driver().clip("mainmc");
        machine.setVisible(true);
        machine.setEnabled(true);
        key::mainmc->spinR();
        std::cout << "frames: slot machine spinning a win, " << session.report(session.frames(600)) << '\n';
    }
    if (wanted("path")) {
        Session session;
        session(signUp);
        session(toTopics);
        session({"tap topicbtnmc0", "run 1500", "tap achieve_belts_btnmc", "run 6500"});
        std::cout << "frames: level path (the marker's run to its level), " << session.report(session.frames(360))
                  << '\n';
    }
    if (wanted("list")) {
        Session session;
        session(signUp);
        session({"run 1500"});
        std::vector<double> times;
        for (int stroke = 0; stroke < 6; ++stroke) {
            const double direction = stroke % 2 == 0 ? -1 : 1;
            std::ranges::copy(session.drag({400, direction < 0 ? 400.0 : 150.0}, {0, 240 * direction}, 20),
                              std::back_inserter(times));
            std::ranges::copy(session.frames(40), std::back_inserter(times));
        }
        std::cout << "frames: class list dragged and let go, " << session.report(times) << '\n';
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
        session.paint();
        real.push_back(milliseconds(timer.nsecsElapsed()));
        animated.push_back(virtualMs);
        session({"run 1500", "key back", "run 1500"});
    }
    std::cout << "topic tap: to its choice screen painted, real time " << spread(real)
              << "; the app's own waits on its clock: median " << percentile(animated, 0.5) << " ms\n";
}

/// Resident memory at the topic list, and its growth over many questions and topic changes.
void memory(int questions, int topicChanges) {
    {
        Session session;
        session(signUp);
        session(toTopics);
        session.paint();
        std::cout << "memory: at the topic list, painted at 1280 x 768: " << residentMegabytes() << " MB\n";
    }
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
    const auto changeTopic = [&](int change) {
        session({"set showcase_topic " + topics[change % topics.size()], "play topic_showcase load", "run 500"});
        for (int question = 0; question < questionsPerTopic; ++question) {
            session({"play topic_showcase ask", "run 1500"});
            if (question % 10 == 9)
                session({"play topic_showcase explain", "run 3000"});
        }
        session.paint();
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

} // namespace

int main(int count, char** arguments) {
    sinceLaunch.start();
    const std::vector<std::string> named(arguments + 1, arguments + count);
    const auto wanted = [&](const char* part) { return named.empty() || std::ranges::count(named, part) > 0; };
    drive::useHeadlessApplication();
    if (wanted("launch") || wanted("rest"))
        launchAndRest(wanted("launch"), wanted("rest"));
    // Before the frames and taps, whose sessions leave pictures in the cache; alone, it sees a fresh process.
    if (wanted("memory"))
        memory(1000, 100);
    const std::array frameParts{"welcome", "slots", "path", "list"};
    if (wanted("frames") ||
        std::ranges::any_of(frameParts, [&](const char* part) { return std::ranges::count(named, part) > 0; }))
        frames([&](const char* part) { return wanted("frames") || std::ranges::count(named, part) > 0; });
    if (wanted("taps"))
        taps();
    if (wanted("topic"))
        topicTap();
    return 0;
}
