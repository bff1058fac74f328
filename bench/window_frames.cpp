// The intervals between the frames of the app's real window, as the X server receives them.
//
//   build/bin/window_frames [--runs N] [--display :N] [--app PROGRAM]
//
// Starts a virtual X server of 1920 x 1080 (Xvfb) on the display given (:97 unless given), and there `velmora` from a
// fresh data folder (or the program given, such as an older build of it), in a window of the whole screen. It signs up
// and goes to a topic as a child would, with the pointer and the keyboard, and watches the window's damage (XDamage)
// for 2.5 seconds from the lift of the finger on Save at sign-up, and for the belt introduction's 6.5 seconds from the
// lift of the finger on "Win the belts" (while it is down nothing moves): each frame is timed by the X server's own
// clock as it takes the frame in. Prints `signup: median M ms, p99 P ms, slowest S ms` and `belts: ...` of the
// intervals between those frames, from the first after the tap, and the median of the runs when there are several.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
/// The stage's 800 x 480 units, fitted into the screen as the app fits them.
constexpr double stageScale = std::min(screenWidth / 800.0, screenHeight / 480.0);
constexpr double stageLeft = (screenWidth - 800 * stageScale) / 2;
constexpr double stageTop = (screenHeight - 480 * stageScale) / 2;
/// Damage that comes within this much of a frame's first belongs to the same frame: one frame reaches the server as
/// a few rectangles, one after another.
constexpr unsigned long sameFrameMs = 2;

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& problem) {
    std::cerr << "window_frames: " << problem << '\n';
    std::exit(1);
}

pid_t start(const std::vector<std::string>& command, const std::string& display) {
    const pid_t child = fork();
    if (child < 0)
        fail("cannot start " + command.front());
    if (child == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        std::vector<char*> arguments;
        for (const std::string& each : command)
            arguments.push_back(const_cast<char*>(each.c_str()));
        arguments.push_back(nullptr);
        execvp(arguments.front(), arguments.data());
        _exit(127);
    }
    return child;
}

void stop(pid_t child) {
    kill(child, SIGTERM);
    for (int waited = 0; waited < 50; ++waited) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

/// The app's top-level window: the one mapped child of the root that is not the server's own.
std::optional<Window> appWindow(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return {};
    std::optional<Window> found;
    for (unsigned index = 0; index < count && !found; ++index) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[index], &attributes) && attributes.map_state == IsViewable &&
            attributes.width > 100)
            found = children[index];
    }
    if (children)
        XFree(children);
    return found;
}

class Session {
public:
    Session(Display* display, Window window, int damageEvent)
        : display_(display), window_(window), damageEvent_(damageEvent) {
        damage_ = XDamageCreate(display_, window_, XDamageReportRawRectangles);
        // A window of the bench's own, never shown, whose property changes tell the X server's time.
        clock_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, clock_, PropertyChangeMask);
    }
    ~Session() {
        XDestroyWindow(display_, clock_);
        XDamageDestroy(display_, damage_);
        XSync(display_, False);
    }

    /// Lets real time pass, taking in the damage meanwhile.
    void wait(int ms) {
        const auto until = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < until) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == PropertyNotify && event.xproperty.window == clock_ && watchFromNext_) {
                    watchFromNext_ = false;
                    watching_ = true;
                    frames_ = {event.xproperty.time};
                }
                if (event.type == damageEvent_ + XDamageNotify) {
                    const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
                    if (watching_ && (frames_.empty() || damage.timestamp > frames_.back() + sameFrameMs))
                        frames_.push_back(damage.timestamp);
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }

    /// A finger's tap at a point of the stage, in its units.
    void tap(double x, double y) { press(x, y, false); }

    /// A tap, and then the frames for `ms` from the moment the X server takes the finger's lift: the first interval
    /// runs from the lift to the first frame after it. The first of the times given is the lift's.
    std::vector<unsigned long> tapAndWatch(double x, double y, int ms) {
        press(x, y, true);
        wait(ms);
        watching_ = false;
        return frames_;
    }

    void type(const std::string& digits) {
        for (const char digit : digits) {
            const KeyCode code = XKeysymToKeycode(display_, XK_0 + (digit - '0'));
            XTestFakeKeyEvent(display_, code, True, 0);
            XTestFakeKeyEvent(display_, code, False, 0);
            XFlush(display_);
            wait(120);
        }
    }

private:
    void press(double x, double y, bool watch) {
        XTestFakeMotionEvent(display_, -1, static_cast<int>(stageLeft + x * stageScale),
                             static_cast<int>(stageTop + y * stageScale), 0);
        XTestFakeButtonEvent(display_, 1, True, 0);
        XFlush(display_);
        wait(80);
        XTestFakeButtonEvent(display_, 1, False, 0);
        if (watch) {
            // The server handles requests in order, so the time of this change is that of the lift, or just after.
            static const Atom mark = XInternAtom(display_, "VELMORA_BENCH_MARK", False);
            XChangeProperty(display_, clock_, mark, XA_INTEGER, 32, PropModeAppend, nullptr, 0);
            watchFromNext_ = true;
        }
        XFlush(display_);
    }

    Display* display_;
    Window window_;
    int damageEvent_;
    Damage damage_ = 0;
    Window clock_ = 0;
    bool watching_ = false;
    bool watchFromNext_ = false;
    std::vector<unsigned long> frames_;
};

double percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

struct Figures {
    double median, p99, slowest;
    std::size_t frames;
    /// When the slowest interval ended, after the finger's lift.
    double slowestAt;
    /// From the lift to the first frame.
    double first;
};

/// The intervals between the frames watched, and when the slowest ended.
Figures figuresOf(const std::vector<unsigned long>& frames, const std::string& scene) {
    // The first time is the finger's lift.
    if (frames.size() < 10)
        fail(scene + " showed " + std::to_string(frames.size()) + " frames: the way to it was not as expected");
    std::vector<double> intervals;
    for (std::size_t index = 1; index < frames.size(); ++index)
        intervals.push_back(static_cast<double>(frames[index] - frames[index - 1]));
    const auto longest = std::ranges::max_element(intervals) - intervals.begin();
    return {percentile(intervals, 0.5),
            percentile(intervals, 0.99),
            percentile(intervals, 1),
            frames.size(),
            static_cast<double>(frames[longest + 1] - frames.front()),
            intervals.front()};
}

/// The scenes watched, in the order a run meets them.
struct Scene {
    const char* name;
    const char* what;
};
const std::vector<Scene> scenes = {
    {"signup", "from the click on Save at sign-up, 2.5 s: the loading screen, then the welcome's first seconds"},
    {"belts", "from the tap on \"Win the belts\", 6.5 s: the belt introduction, until the level path shows"},
};

/// One run: a fresh data folder, the app started, the sign-up watched, the way to the topic, and the belt
/// introduction watched. The figures of each scene, in the order of `scenes`.
std::vector<Figures> run(Display* display, const std::string& displayName, const std::string& app, int damageEvent) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("window_frames-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const pid_t velmora = start({app, "--data", data.string()}, displayName);

    std::optional<Window> window;
    for (int tries = 0; tries < 200 && !window; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        window = appWindow(display);
    }
    if (!window)
        fail("the app showed no window");
    // With no window manager the window takes the size it is given: the whole screen.
    XMoveResizeWindow(display, *window, 0, 0, screenWidth, screenHeight);
    XFlush(display);
    std::vector<Figures> figures;
    {
        Session session(display, *window, damageEvent);
        // A tap and the time given to what it brings in.
        struct Step {
            double x, y;
            int waitMs;
        };
        const auto play = [&session](std::initializer_list<Step> steps) {
            for (const Step& step : steps) {
                session.tap(step.x, step.y);
                session.wait(step.waitMs);
            }
        };
        // The sign-up screen waits for the local server; the number, a boy, and Save, watched.
        session.wait(4000);
        session.tap(402, 211);
        session.type("9000000001");
        play({{278, 279, 500}});
        figures.push_back(figuresOf(session.tapAndWatch(400, 387, 2500), "the sign-up"));
        // The school form's Save, then a class, a chapter and a topic, and "Win the belts", watched.
        session.wait(3500);
        play({{520, 352, 2500}, {182, 455, 2500}, {181, 321.5, 2500}, {204.5, 157, 3000}});
        figures.push_back(figuresOf(session.tapAndWatch(255, 280, 6500), "the belt introduction"));
    }
    stop(velmora);
    std::filesystem::remove_all(data);
    return figures;
}

} // namespace

int main(int count, char** arguments) {
    int runs = 1;
    std::string displayName = ":97";
    std::filesystem::path app = std::filesystem::canonical("/proc/self/exe").parent_path() / "velmora";
    for (int index = 1; index < count; ++index) {
        const std::string argument = arguments[index];
        if (argument == "--runs" && index + 1 < count)
            runs = std::max(1, std::atoi(arguments[++index]));
        else if (argument == "--display" && index + 1 < count)
            displayName = arguments[++index];
        else if (argument == "--app" && index + 1 < count)
            app = arguments[++index];
        else
            fail("takes [--runs N] [--display :N] [--app PROGRAM]");
    }

    const std::string size = std::to_string(screenWidth) + "x" + std::to_string(screenHeight) + "x24";
    const pid_t server = start({"Xvfb", displayName, "-screen", "0", size, "-nolisten", "tcp"}, displayName);
    Display* display = nullptr;
    for (int tries = 0; tries < 100 && !display; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        display = XOpenDisplay(displayName.c_str());
    }
    if (!display)
        fail("Xvfb did not start on " + displayName + " (is it installed? tools/setup installs it)");
    int damageEvent = 0;
    int damageError = 0;
    int testEvent = 0;
    int testError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &testEvent, &testError, &major, &minor))
        fail("the X server lacks the Damage or the XTEST extension");

    std::vector<std::vector<Figures>> eachRun;
    for (int each = 0; each < runs; ++each) {
        eachRun.push_back(run(display, displayName, app.string(), damageEvent));
        std::cout << "run " << each + 1 << ":";
        for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
            const Figures& figures = eachRun.back()[scene];
            std::cout << (scene == 0 ? " " : "; ") << scenes[scene].name << " " << figures.frames << " frames, median "
                      << figures.median << " ms, p99 " << figures.p99 << " ms, slowest " << figures.slowest
                      << " ms, ending " << figures.slowestAt << " ms after the lift; the first frame " << figures.first
                      << " ms after the lift";
        }
        std::cout << std::endl;
    }
    for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
        std::vector<double> medians;
        std::vector<double> highs;
        std::vector<double> slowest;
        for (const std::vector<Figures>& figures : eachRun) {
            medians.push_back(figures[scene].median);
            highs.push_back(figures[scene].p99);
            slowest.push_back(figures[scene].slowest);
        }
        std::cout << scenes[scene].name << ": median " << percentile(medians, 0.5) << " ms, p99 "
                  << percentile(highs, 0.5) << " ms, slowest " << percentile(slowest, 0.5) << " ms\n    "
                  << scenes[scene].what << ", in a real " << screenWidth << " x " << screenHeight
                  << " window under Xvfb: intervals between the frames as the X server took them in (XDamage), "
                  << "median of " << runs << " runs\n";
    }
    XCloseDisplay(display);
    stop(server);
    return 0;
}
