#include "drive/driver.h"

#include "drive/kit_showcase.h"
#include "drive/screen_showcase.h"
#include "drive/topic_showcase.h"
#include "platform/display/images.h"
#include "platform/media/sound.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QPixmapCache>

#include <cstdio>
#include <iostream>
#include <png.h>

namespace velmora::drive {
namespace {

constexpr int dragSteps = 8;

QStringList faults;

void collectFaults(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg)
        faults.append(message);
    if (!message.contains("propagateSizeHints") && !message.contains("XDG_RUNTIME_DIR"))
        std::cerr << message.toStdString() << '\n';
}

std::unique_ptr<net::HttpsTransport> makeTransport() {
    useHeadlessApplication();
    return std::make_unique<net::HttpsTransport>();
}

QString pathsOf(const std::vector<Sighting>& controls) {
    QStringList paths;
    for (const Sighting& control : controls)
        paths.append(control.path);
    return paths.join(", ");
}

} // namespace

void useHeadlessApplication() {
    if (QCoreApplication::instance())
        return;
    static int count = 1;
    static char name[] = "velmora-drive";
    static char* arguments[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(collectFaults);
    new QApplication(count, arguments);
}

bool writePicture(const QImage& picture, const QString& file) {
    if (picture.isNull() || !QDir().mkpath(QFileInfo(file).path()))
        return false;
    // Written as Qt's own PNG writer writes them: RGB, or RGBA with straight alpha for a picture with an alpha
    // channel. One cheap filter and zlib's fastest level in place of its trial of every filter on every row.
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    FILE* out = std::fopen(QFile::encodeName(file).constData(), "wb");
    if (!out)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    volatile bool written = false;
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, out);
        png_set_compression_level(png, 1);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
        png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width()), static_cast<png_uint_32>(pixels.height()), 8,
                     alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int row = 0; row < pixels.height(); ++row)
            png_write_row(png, pixels.constScanLine(row));
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(out) == 0 && written;
}

void RecordingDevice::chooseFileToSave(Owner& owner, const QString& suggestedName, FileHandler chosen) {
    owner.after(0, [=] { chosen(storage::path(Folder::User, "saved/" + suggestedName)); });
}

void RecordingDevice::choosePictureToOpen(Owner& owner, FileHandler chosen) {
    owner.after(0, [chosen, path = pictureToOpen] { chosen(path); });
}

Driver::Driver(const Setup& setup) : clock_(setup.startTime), https_(makeTransport()), network_(*https_) {
    // What a new process would find: one driver after another in a process starts as the first one did.
    settings() = Settings{};
    sound::reset();
    sound::useDevice(false);
    QPixmapCache::clear();
    chance() = Random(setup.seed);
    useClock(clock_);
    useDevice(device_);
    handOverDecodedAtSettle(!setup.asAWindow);
    if (setup.asAWindow)
        network_.carryAsTheyCome();
    asAWindow_ = setup.asAWindow;
    device_.connected = !setup.offline;
    device_.opensUrls = !setup.noBrowser;

    app_ = std::make_unique<App>(setup.options, *https_, network_);
    stage().resize(stageRect.size().toSize());
    stage().show();
    // Nothing is painted but the shots.
    stage().setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    stage().setUpdatesEnabled(false);
    stage().activateWindow();

    // A window that says what keeps the app from starting waits for a tap, and its way on starts the app.
    app_->connect([this, bare = setup.bare](const QString& found) {
        problem_ = found;
        if (found.isEmpty())
            startApp(bare);
    });
    while (!problem_ && !app_->isInTrouble())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (problem_ && !problem_->isEmpty())
        throw Refusal(*problem_);
}

void Driver::startApp(bool bare) {
    if (bare)
        stage().root().clear();
    else
        app_->start();
    stage().root().addNamed<KitShowcase>("kit");
    stage().root().addNamed<TopicShowcase>("topic_showcase");
    stage().root().addNamed<ScreenShowcase>("screen_showcase");
}

Driver::~Driver() {
    device_.exited = true;
    settle();
    network_.drop();
    // The server waits for open connections before it ends.
    https_.reset();
    app_.reset();
    handOverDecodedAtSettle(false);
}

void Driver::settle() {
    if (device_.exited && !std::exchange(closed_, true))
        app_->close();
    // The server takes real time to start, as it did before the first screen.
    while (app_->isConnecting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (asAWindow_)
        return;
    // Each step ends with the kept saves' file written, and with what the writes found taken in before the replies.
    net::finishKeptWrites();
    network_.flush();
    net::finishKeptWrites();
    handOverDecoded();
}

void Driver::run(qint64 ms) {
    clock_.advance(ms, [this] { settle(); });
}

Sighting Driver::control(const QString& path) {
    // A path matches itself, so the control that it names exactly is among those it names.
    const std::vector<Sighting> named = controls(path);
    if (const auto exact = std::ranges::find(named, path, &Sighting::path); exact != named.end())
        return *exact;
    if (named.empty())
        throw Refusal("nothing at " + path + " takes a tap now; these do: " + pathsOf(controls()));
    if (named.size() > 1)
        throw Refusal(path + " could be any of: " + pathsOf(named));
    return named.front();
}

Clip& Driver::clip(const QString& path) {
    // Of several that the path could mean, the one that it leaves out the least of.
    Clip* nearest = nullptr;
    for (Node* node : nodesAt(stage().root(), path))
        if (auto* clip = dynamic_cast<Clip*>(node))
            if (!nearest || clip->path().count('/') <= nearest->path().count('/'))
                nearest = clip;
    if (!nearest)
        throw Refusal("there is no clip at " + path);
    return *nearest;
}

void Driver::sendMouse(QEvent::Type type, QPointF point) {
    const QPointF place = stage().viewportTransform().map(point);
    QMouseEvent event(type, place, stage().viewport()->mapToGlobal(place),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(stage().viewport(), &event);
}

void Driver::drag(QPointF from, QPointF by) {
    sendMouse(QEvent::MouseButtonPress, from);
    for (int step = 1; step <= dragSteps && !by.isNull(); ++step) {
        sendMouse(QEvent::MouseMove, from + by * step / dragSteps);
        run(12);
    }
    sendMouse(QEvent::MouseButtonRelease, from + by);
}

void Driver::type(const QString& text) {
    QCoreApplication::processEvents();
    if (!stage().scene()->focusItem())
        throw Refusal("no field has the keyboard");
    for (const char32_t letter : text.toUcs4())
        pressKey(Qt::Key_unknown, QString::fromUcs4(&letter, 1));
}

void Driver::pressKey(Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&stage(), &press);
}

void Driver::play(const QString& path, const Clip::State& state) {
    Clip& found = clip(path);
    if (!found.hasState(state))
        throw Refusal(path + " has no such state");
    found.playFrom(state);
}

void Driver::release(const QString& file, bool latest) {
    settle();
    if (!network_.release(file, latest))
        throw Refusal("no reply of " + file + " is held back");
}

void Driver::shot(const QString& file) {
    if (!writePicture(stage().picture(), file))
        throw Refusal("cannot write " + file);
}

QStringList Driver::takeFaults() {
    return std::exchange(faults, {});
}

} // namespace velmora::drive
