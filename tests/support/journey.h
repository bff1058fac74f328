#pragma once

#include "drive/driver.h"
#include "registry/key.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace velmora {

/// A test that plays the real app against the real local server, from a fresh data folder.
/// A step that cannot be done throws, which ends the test with what was on the screen.
class Journey : public testing::Test {
public:
    /// How long a step waits, on the virtual clock, for what it needs.
    static constexpr int patienceMs = 30'000;

    /// Starts the app as `setup` says; a running one is closed first. The data folder stays.
    void launch();
    /// Starts with an empty stage, to which the test adds what it wants.
    Node& launchBare();
    void quit() { driver_.reset(); }
    /// Sets the server's options, one a line, for the next launch.
    void setServerOptions(const QString& lines);

    void run(int ms) { driver().run(ms); }
    void waitUntil(const std::function<bool()>& condition, const QString& what = "a condition", int ms = patienceMs);
    void waitFor(const QString& controlPath, int ms = patienceMs);
    void waitForText(const QString& words, int ms = patienceMs);

    /// Waits until the control takes taps and has stopped moving, then taps it. Paths may leave out names.
    void tap(const QString& controlPath);
    /// The same for the control that shows these words.
    void tapText(const QString& words);
    /// Taps a field and replaces what it holds.
    void fill(const QString& fieldPath, const QString& text);
    /// Drags the list that holds a control until that is in view.
    void scrollTo(const QString& controlPath);
    void back();

    bool canTap(const QString& controlPath);
    /// What a finger can hit now: a control smaller than that, such as the hidden opener of the log, is no way on.
    std::vector<drive::Sighting> fingerSizedControls();
    /// Whether any text that can be read now contains these words.
    bool shows(const QString& words);
    /// The text that can be read at a path; empty when there is none.
    QString textAt(const QString& path);
    /// Writes the stage to the gallery's "journeys" folder.
    void shot(const QString& name);

    /// The requests for a file since the launch or `forgetRequests()`; all of them for the empty text.
    std::vector<drive::Exchange> requests(const QString& file = {});
    void forgetRequests();
    /// All requests since the launch, whatever was forgotten.
    const std::vector<drive::Exchange>& requestsSinceLaunch();
    void replyWith(const QString& file, const QString& text) {
        driver().network().replace(file, {true, text.toUtf8()});
    }
    /// The next request for the file ends in a network error.
    void failRequest(const QString& file) { driver().network().replace(file, {}); }
    void hold(const QString& file) { driver().network().hold(file); }
    void release(const QString& file, bool latest = false);
    /// Asks the server directly, as this device, outside any screen.
    net::Reply askServer(const net::Request& request);
    /// Asks the server as another device, which keeps the key it is given until the test ends.
    net::Reply askServerAsAnotherDevice(const net::Request& request);

    drive::Driver& driver() { return *driver_; }
    QString dataPath(const QString& file) const { return data_.filePath(file); }

    drive::Driver::Setup setup;

protected:
    void TearDown() override;

private:
    /// Taps the topmost of the controls that `wanted` gives once it has stopped moving.
    void tapWhenStill(const std::function<std::vector<drive::Sighting>()>& wanted, const QString& what);
    QString describeStage();

    QTemporaryDir data_;
    std::unique_ptr<drive::Driver> driver_;
    std::unique_ptr<net::HttpsTransport> anotherDevice_;
    std::vector<drive::Exchange> requests_;
    /// Where the requests that `requests()` gives begin.
    std::size_t remembered_ = 0;
};

} // namespace velmora
