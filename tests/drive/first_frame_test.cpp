// The app's first frame comes before the slower steps of its start, which wait for it.
#include "drive/driver.h"
#include "platform/platform_fixture.h"

#include <QDir>
#include <QPaintEvent>
#include <gmock/gmock.h>

namespace velmora {
namespace {

/// Counts the paints of a window.
class PaintCount final : public QObject {
public:
    // The filter sits on the viewport, the widget that receives the paint events.
    explicit PaintCount(QWidget& viewport) { viewport.installEventFilter(this); }
    int paints = 0;

protected:
    // A filter sees an event before its receiver does, so a paint is counted as it begins.
    // Returning false lets the event through; true would swallow it and the window would stay
    // unpainted.
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

using FirstFrame = PlatformTest;

TEST_F(FirstFrame, WhatWaitsForItRunsAfterTheWindowsFirstPaintOrAtOnceWhereNoneIsComing) {
    struct Case {
        const char* window;
        bool shown;
        bool updates;
        bool paintedBefore;
        bool waits;
    };
    const Case cases[] = {
        {"shown and not yet painted", true, true, false, true},
        {"hidden", false, true, false, false},
        {"shown, painting nothing", true, false, false, false},
        {"shown and painted already", true, true, true, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.window);
        Stage window;
        const PaintCount count(*window.viewport());
        window.resize(400, 240);
        window.setUpdatesEnabled(each.updates);
        if (each.shown)
            window.show();
        // Sleeps until events arrive, and ends once the first paint has been counted.
        while (each.paintedBefore && count.paints == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Empty until the callback has run, then the number of paints at that moment. The callback
        // writes to it by reference, so the loop below has to see it run before this goes out of
        // scope.
        std::optional<int> paintsThen;
        window.afterFirstFrame([&] { paintsThen = count.paints; });
        EXPECT_EQ(paintsThen.has_value(), !each.waits);
        while (!paintsThen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (each.waits) {
            // Exactly 1 means that it ran after the first paint and did not wait for a second.
            EXPECT_EQ(*paintsThen, 1);
        }
    }
}

TEST_F(FirstFrame, TheAppTakesUpItsDataFolderAndStartsItsServerOnceItsWindowHasPainted) {
    drive::RecordingDevice device;
    useDevice(device);
    const QString folder = data.path() + "/velmora";
    net::HttpsTransport https;
    App app(Options{.data = folder}, https, https);
    const PaintCount count(*app.stage().viewport());
    app.stage().resize(1200, 720);
    app.stage().show();
    bool connected = false;
    app.connect([&](const QString& problem) {
        EXPECT_EQ(problem, "");
        connected = true;
    });
    EXPECT_TRUE(app.isConnecting());
    // No event has been handled since show(), so nothing can have been painted yet.
    EXPECT_FALSE(QDir(folder).exists());
    while (count.paints == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(QDir(folder).exists()) << "the first frame waited for the data folder";
    // The folder and the server in it are made in the turns of the event loop that follow the
    // paint.
    while (!connected)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(QDir(folder + "/server").exists());
    app.close();
}

} // namespace
} // namespace velmora
