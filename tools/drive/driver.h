#pragma once

#include "app/app.h"
#include "drive/stage_survey.h"
#include "drive/steered_transport.h"
#include "platform/device/device.h"
#include "platform/display/clip.h"

#include <stdexcept>

namespace velmora::drive {

/// What the driver throws when it cannot do as it was told.
struct Refusal : std::runtime_error {
    explicit Refusal(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// A device that remembers what it was asked.
struct RecordingDevice final : Device {
    bool openUrl(const QString& url) override {
        openedUrls.append(url);
        return opensUrls;
    }
    void exit() override { exited = true; }
    void keepAwake() override {}
    bool isConnected() const override { return connected; }
    void chooseFileToSave(Owner& owner, const QString& suggestedName, FileHandler chosen) override;
    void choosePictureToOpen(Owner& owner, FileHandler chosen) override;

    QStringList openedUrls;
    bool exited = false;
    bool connected = true;
    /// Whether the computer has a program, such as a browser, that takes the addresses opened.
    bool opensUrls = true;
    /// What the user picks in the gallery; empty to cancel. Saved files go to "saved/" in the user folder.
    QString pictureToOpen;
};

/// The whole app with no window, on the virtual clock. Only one may exist at a time.
class Driver {
public:
    struct Setup {
        Options options;
        quint64 seed = 1;
        /// A fixed morning, so that no run meets the evening reminder or midnight by chance. A test that needs
        /// another time sets its own.
        QDateTime startTime = QDateTime({2026, 6, 1}, {10, 0});
        /// Leaves the stage empty, for a test that puts something of its own there.
        bool bare = false;
        bool offline = false;
        /// A computer with no program, such as a browser, for the addresses the app opens.
        bool noBrowser = false;
        /// Replies and decoded pictures come in as the event loop brings them, as in the app's window, and no step of
        /// the clock waits for them: for timing frames, where a wait would be counted that the app never makes.
        bool asAWindow = false;
    };

    explicit Driver(const Setup& setup);
    ~Driver();

    void run(qint64 ms);

    std::vector<Sighting> controls() { return controlsOn(stage()); }
    /// The controls that a path names, surveying no others.
    std::vector<Sighting> controls(const QString& path) { return controlsAt(stage(), path); }
    std::vector<Sighting> texts() { return textsOn(stage()); }
    /// The one control that a path names. It may leave out any names but the last.
    Sighting control(const QString& path);
    Clip& clip(const QString& path);

    void tap(const QString& path) { tap(control(path).spot); }
    void tap(QPointF point) { drag(point, {}); }
    void drag(QPointF from, QPointF by);
    void type(const QString& text);
    void pressKey(Qt::Key key, const QString& text = {});
    void play(const QString& path, const Clip::State& state);
    void release(const QString& file, bool latest = false);
    void shot(const QString& file);

    Stage& stage() { return app_->stage(); }
    App& app() { return *app_; }
    SteeredTransport& network() { return network_; }
    RecordingDevice& device() { return device_; }
    /// The app's own complaints, such as an unknown picture or label, since this was last asked.
    static QStringList takeFaults();

private:
    void startApp(bool bare);
    void settle();
    void sendMouse(QEvent::Type type, QPointF point);

    VirtualClock clock_;
    RecordingDevice device_;
    std::unique_ptr<net::HttpsTransport> https_;
    SteeredTransport network_;
    std::unique_ptr<App> app_;
    std::optional<QString> problem_;
    bool closed_ = false;
    bool asAWindow_ = false;
};

/// Makes the Qt application, with no display, unless there is one already.
void useHeadlessApplication();

/// Writes a picture as a PNG file, making its folder. The pictures are looked at and compared, never shipped, so
/// they are packed fast: the same pixels in a little more room, at a fraction of the time.
bool writePicture(const QImage& picture, const QString& file);

} // namespace velmora::drive
