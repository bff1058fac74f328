/*
 * Drives the app through one `Driver` per launch and turns each step into a wait on the virtual
 * clock followed by an input. Taps, fills and scrolling all end up in `waitUntil`, which throws
 * with a description of the stage when time runs out. Requests are drained from the driver's
 * network into one growing list, of which `remembered_` marks the part already forgotten. `launch`
 * or `launchBare` must come before any step, since the steps use the driver they create.
 */
#include "support/journey.h"

#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "ui/scrolling.h"

namespace velmora {
namespace {

constexpr int stepMs = 50;

auto isAt(const QString& path) {
    return [path](const drive::Sighting& seen) { return drive::pathMatches(seen.path, path); };
}

} // namespace

void Journey::launch() {
    // The old driver goes before the new one opens the same data folder. List and mark are reset
    // together, as the mark is an index into the list.
    quit();
    requests_.clear();
    remembered_ = 0;
    setup.options.data = data_.path();
    driver_ = std::make_unique<drive::Driver>(setup);
}

Node& Journey::launchBare() {
    setup.bare = true;
    launch();
    setup.bare = false;
    return driver().stage().root();
}

void Journey::TearDown() {
    // The picture needs the running stage, so it is taken before `quit`. Faults are collected
    // after it, which includes those raised while closing.
    if (driver_ && HasFailure())
        shot(QString("failed-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    quit();
    EXPECT_EQ(drive::Driver::takeFaults().join('\n'), "");
}

void Journey::setServerOptions(const QString& lines) {
    storage::writeFile(dataPath("server/options.txt"), lines.toUtf8() + '\n');
}

QString Journey::describeStage() {
    QString description = "\ncontrols:";
    for (const drive::Sighting& control : driver().controls())
        description += "\n  " + control.path;
    description += "\ntexts:";
    for (const drive::Sighting& text : driver().texts())
        description += " [" + text.text + ']';
    return description;
}

void Journey::waitUntil(const std::function<bool()>& condition, const QString& what, int ms) {
    run(0);
    // The condition is tested before time is checked, so it gets a last try at the limit: with
    // `ms` 100 it is tested at 0, 50 and 100 before the throw.
    for (int waited = 0; !condition(); waited += stepMs) {
        if (waited >= ms)
            throw drive::Refusal("waited in vain for " + what + describeStage());
        run(stepMs);
    }
}

void Journey::waitFor(const QString& controlPath, int ms) {
    waitUntil([&] { return canTap(controlPath); }, controlPath, ms);
}

void Journey::waitForText(const QString& words, int ms) {
    waitUntil([&] { return shows(words); }, "the words " + words, ms);
}

void Journey::tapWhenStill(const std::function<std::vector<drive::Sighting>()>& wanted, const QString& what) {
    std::optional<QPointF> spot;
    const auto isStill = [&] {
        const std::vector<drive::Sighting> controls = wanted();
        // The last control is the topmost. When none is found the spot is cleared, so a control
        // that vanishes and returns must again be seen twice, less than 4 apart, before it is
        // tapped.
        const auto last = std::exchange(spot, controls.empty() ? std::nullopt : std::optional(controls.back().spot));
        return last && spot && (*last - *spot).manhattanLength() < 4;
    };
    waitUntil(isStill, what);
    driver().tap(*spot);
    run(0);
}

void Journey::tap(const QString& controlPath) {
    tapWhenStill([&] { return driver().controls(controlPath); }, controlPath);
}

void Journey::tapText(const QString& words) {
    const auto withWords = [&] {
        std::vector<drive::Sighting> controls = driver().controls();
        std::erase_if(controls, [&](const drive::Sighting& control) { return !control.text.contains(words); });
        return controls;
    };
    tapWhenStill(withWords, "a control with " + words);
}

void Journey::fill(const QString& fieldPath, const QString& text) {
    tap(fieldPath);
    // The tap may leave the caret anywhere, so each round deletes one character on either side.
    // With five characters and the caret after the second, two rounds clear the left and three the
    // right; the length is always enough rounds.
    for (qsizetype left = driver().control(fieldPath).text.size(); left > 0; --left) {
        driver().pressKey(Qt::Key_Backspace);
        driver().pressKey(Qt::Key_Delete);
    }
    driver().type(text);
}

void Journey::scrollTo(const QString& controlPath) {
    const auto isInView = [&] {
        const std::vector<Node*> nodes = drive::nodesAt(driver().stage().root(), controlPath);
        // Climbs from the topmost match to the nearest list around it. Without a list there is
        // nothing to drag, and the step only waits for the control to take taps.
        Node* list = nodes.empty() ? nullptr : nodes.back();
        while (list && !dynamic_cast<ui::ScrollList*>(list))
            list = list->parentNode();
        if (!list)
            return canTap(controlPath);
        const QRectF window = list->mapRectToScene(list->rect());
        const QPointF middle = nodes.back()->mapToScene(nodes.back()->rect().center());
        if (window.contains(middle))
            return canTap(controlPath);
        // The drag moves the content, so its sign is opposite to where the control lies. With a
        // window from 100 to 500, a middle at 700 gives -80 and one at 40 gives 80; inside, that
        // axis stays put.
        const auto pull = [](double at, double low, double high) { return at > high ? -80.0 : at < low ? 80.0 : 0; };
        driver().drag(window.center(), {pull(middle.x(), window.left(), window.right()),
                                        pull(middle.y(), window.top(), window.bottom())});
        // Reports failure even after a drag, so that time passes before the position is measured
        // again.
        return false;
    };
    waitUntil(isInView, controlPath + " to come into view");
}

void Journey::back() {
    driver().pressKey(Qt::Key_Escape);
    run(0);
}

bool Journey::canTap(const QString& controlPath) {
    return !driver().controls(controlPath).empty();
}

std::vector<drive::Sighting> Journey::fingerSizedControls() {
    std::vector<drive::Sighting> controls = driver().controls();
    std::erase_if(controls, [](const drive::Sighting& control) {
        return control.area.width() < 10 || control.area.height() < 10;
    });
    return controls;
}

bool Journey::shows(const QString& words) {
    return std::ranges::any_of(driver().texts(),
                               [&](const drive::Sighting& text) { return text.text.contains(words); });
}

QString Journey::textAt(const QString& path) {
    const std::vector<drive::Sighting> texts = driver().texts();
    // Searches from the end because later texts lie on top of earlier ones.
    const auto topmost = std::find_if(texts.rbegin(), texts.rend(), isAt(path));
    return topmost == texts.rend() ? QString() : topmost->text;
}

void Journey::shot(const QString& name) {
    driver().shot(storage::path(Folder::Package) + "/../gallery/journeys/" + name + ".png");
}

const std::vector<drive::Exchange>& Journey::requestsSinceLaunch() {
    run(0);
    // Only the exchanges new since the last call are appended, so earlier ones keep their index
    // and `remembered_` stays valid until the next launch.
    std::ranges::move(driver().network().takeExchanges(), std::back_inserter(requests_));
    return requests_;
}

std::vector<drive::Exchange> Journey::requests(const QString& file) {
    const std::vector<drive::Exchange>& all = requestsSinceLaunch();
    std::vector<drive::Exchange> found(all.begin() + qsizetype(remembered_), all.end());
    std::erase_if(found, [&](const drive::Exchange& exchange) { return !file.isEmpty() && exchange.file() != file; });
    return found;
}

void Journey::forgetRequests() {
    remembered_ = requestsSinceLaunch().size();
}

void Journey::release(const QString& file, bool latest) {
    driver().release(file, latest);
    run(0);
}

net::Reply Journey::askServer(const net::Request& request) {
    // Stays as constructed if no reply arrives during the `run(0)` below.
    net::Reply answer;
    Owner asking;
    net::send(request, asking.guard([&answer](const net::Reply& reply) { answer = reply; }));
    run(0);
    return answer;
}

net::Reply Journey::askServerAsAnotherDevice(const net::Request& request) {
    // Made on first use and then kept, so later calls speak as the same device.
    if (!anotherDevice_) {
        anotherDevice_ = std::make_unique<net::HttpsTransport>(net::HttpsTransport::KeyStore::Memory);
        anotherDevice_->trust(settings().host, dataPath("server/cert.pem"));
    }
    std::optional<net::Reply> answer;
    anotherDevice_->send(request, [&answer](const net::Reply& reply) { answer = reply; });
    // Turns Qt's event loop itself, without advancing the virtual clock, until the callback has
    // filled the answer.
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *answer;
}

} // namespace velmora
