/*
 * Sets up the process, runs the app until the event loop ends, then gives the last saves a short
 * while to finish. The clock and the device are put in use before `App` is built, as it needs
 * both.
 */
#include "app/allocator.h"
#include "app/app.h"
#include "app/desktop_device.h"
#include "platform/storage/storage.h"

#include <QApplication>
#include <QStandardPaths>

using namespace velmora;

namespace {

constexpr int savePatienceMs = 2000;

// The `QCoreApplication` made here is gone on return, which lets `main` build its `QApplication`:
// Qt allows one application object at a time.
Options optionsFrom(int count, char** arguments) {
    // No display is needed to read the options or to show the help.
    const QCoreApplication reader(count, arguments);
    QCommandLineParser parser;
    parser.setApplicationDescription("Velmora: maths practice for children. Escape is the back key.");
    Options options = readOptions(parser, QCoreApplication::arguments());
    if (options.data.isEmpty())
        options.data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmora";
    return options;
}

void waitForSaves(const App& app) {
    QTimer patience;
    // The timeout also wakes `processEvents`, which would otherwise wait on for as long as no
    // event came, whatever the time limit.
    patience.setSingleShot(true);
    patience.start(savePatienceMs);
    while (app.hasSavesUnderWay() && patience.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int count, char** arguments) {
    // Before anything is allocated: it sets how the whole process, every thread of it, gives memory back.
    tuneAllocator();
    const Options options = optionsFrom(count, arguments);
    const QApplication application(count, arguments);
    RealClock clock;
    DesktopDevice desktop;
    useClock(clock);
    useDevice(desktop);

    net::HttpsTransport https;
    App app(options, https, https);
    desktop.useWindow(app.stage());
    app.stage().setWindowTitle("Velmora");
    app.stage().setWindowIcon(QIcon(storage::path(Folder::Package, "pictures/tiger-face.svg")));
    app.stage().setMinimumSize(400, 240);
    app.stage().resize(1200, 720);
    app.stage().show();
    app.connect([&app](const QString& problem) { problem.isEmpty() ? app.start() : quitWith(problem); });

    QApplication::exec();
    // Closing may send saves, so it comes before the wait, which handles events itself now that
    // `exec` has returned.
    app.close();
    waitForSaves(app);
    return 0;
}
