#include "platform/net/net.h"

#include "platform/net/transport.h"
#include "platform/storage/storage.h"

#include "platform/settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora::net {
namespace {

constexpr int savePatienceMs = 10'000;
// A save that the server did not take in is tried again after these waits, each twice the last.
constexpr int firstRetryMs = 5'000;
constexpr int lastRetryMs = 60'000;
const QString keptFile = "kept_saves.json";

Dispatcher* current = nullptr;

/// 128 random bits in hexadecimal: a kept save's id, which no other save ever has.
QByteArray newSaveId() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

/// A digest of all that a kept save holds, by which one that was garbled on the disk is told from a whole one.
QString sumOf(const QJsonObject& save) {
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const char* name : {"method", "type", "path", "url", "body", "id"})
        digest.addData(save[name].toString().toUtf8() + '\n');
    digest.addData(QByteArray::number(save["made"].toInteger()));
    return QString::fromLatin1(digest.result().toHex().left(32));
}

/// Whether a kept save is as it was written. One kept before saves carried a digest is taken as it is.
bool isWhole(const QJsonObject& save) {
    return !save.contains("sum") || save["sum"].toString() == sumOf(save);
}

bool isSaveId(const QString& id) {
    static const QRegularExpression form(R"(\A[0-9a-f]{32}\z)");
    return form.match(id).hasMatch();
}

Dispatcher& dispatcher() {
    if (!current)
        qFatal("there is no network dispatcher");
    return *current;
}

} // namespace

/// Writes the kept saves' file on a thread of its own, as a synced write may keep the disk busy for many frames. It
/// takes the snapshots in the order they were made; one that a newer snapshot replaced before its turn came is not
/// written, as the newer one holds all that is still kept.
class KeptWriter {
public:
    struct Outcome {
        quint64 snapshot = 0;
        bool written = false;
    };

    /// `done` runs on the writer's thread after each write.
    explicit KeptWriter(std::function<void()> done) : done_(std::move(done)) {}
    /// Writes the last snapshot before it ends.
    ~KeptWriter() {
        {
            const std::scoped_lock lock(mutex_);
            ending_ = true;
        }
        changed_.notify_all();
        if (thread_.joinable())
            thread_.join();
    }
    KeptWriter(const KeptWriter&) = delete;
    KeptWriter& operator=(const KeptWriter&) = delete;

    /// The saves' file as it should be after snapshot `number`, or no file at all when nothing is kept.
    void write(quint64 number, std::optional<QByteArray> bytes) {
        {
            const std::scoped_lock lock(mutex_);
            next_ = {number, std::move(bytes)};
            if (!thread_.joinable())
                thread_ = std::thread([this] { work(); });
        }
        changed_.notify_all();
    }

    /// Waits until every snapshot given has been written or passed over.
    void finish() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return !next_ && !busy_; });
    }

    /// What the writes since the last call found, oldest first.
    std::vector<Outcome> takeOutcomes() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(outcomes_, {});
    }

private:
    struct Snapshot {
        quint64 number = 0;
        std::optional<QByteArray> bytes;
    };

    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return next_ || ending_; });
            if (!next_)
                return;
            const Snapshot snapshot = *std::exchange(next_, std::nullopt);
            busy_ = true;
            lock.unlock();
            const bool written =
                snapshot.bytes ? storage::write(Folder::App, keptFile, *snapshot.bytes)
                               : (storage::remove(Folder::App, keptFile), !storage::exists(Folder::App, keptFile));
            lock.lock();
            busy_ = false;
            outcomes_.push_back({snapshot.number, written});
            if (!next_)
                idle_.notify_all();
            if (done_)
                done_();
        }
    }

    std::function<void()> done_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::condition_variable idle_;
    std::optional<Snapshot> next_;
    bool busy_ = false;
    bool ending_ = false;
    std::vector<Outcome> outcomes_;
    std::thread thread_;
};

Dispatcher::Dispatcher(Transport& transport) : transport_(transport), receiver_(std::make_unique<QObject>()) {
    writer_ = std::make_unique<KeptWriter>([receiver = receiver_.get(), this] {
        // Dropped if the dispatcher has ended meanwhile, which waits for the writer first.
        QMetaObject::invokeMethod(
            receiver, [this] { takeInWritten(); }, Qt::QueuedConnection);
    });
    current = this;
}

Dispatcher::~Dispatcher() {
    // A clean end loses no save: the last snapshot is written first.
    writer_.reset();
    current = nullptr;
}

void Dispatcher::send(const Request& request, Handler handler) {
    transport_.send(request, life_.guard([this, isOnline = request.url.startsWith("https://"),
                                          handler = std::move(handler)](const Reply& reply) {
        if (isOnline)
            heardFromServer(reply);
        if (handler)
            handler(reply);
    }));
}

void Dispatcher::prepare() {
    transport_.prepare();
}

void Dispatcher::enqueue(const Request& request, Handler handler, bool isSave, bool isKept) {
    queue_.push_back({request, std::move(handler), isSave, isKept, {}, {}});
    if (isKept) {
        queue_.back().request.saveId = newSaveId();
        queue_.back().request.madeAt = appClock().dateTime().toSecsSinceEpoch();
        writeKept();
    }
    // A screen waits for this one: ask the server at once whether it takes the saves before it.
    if (isSave && !isKept && waitingForServer_)
        retryNow();
    sendWaiting();
}

void Dispatcher::enqueueRead(const Request& request, Handler handler, std::weak_ptr<const bool> asker) {
    queue_.push_back({request, std::move(handler), false, false, {}, std::move(asker)});
    sendWaiting();
}

void Dispatcher::sendRead(Waiting read) {
    // A screen that was left while its read waited behind a save would only drop the reply; and the read may name an
    // account that the app has left since.
    if (read.asker && read.asker->expired())
        return;
    send(read.request, std::move(read.handler));
}

int Dispatcher::keptCount() const {
    return static_cast<int>(std::ranges::count_if(queue_, &Waiting::isKept));
}

std::vector<Request> Dispatcher::keptRequests() const {
    std::vector<Request> kept;
    for (const Waiting& waiting : queue_) {
        if (!waiting.isKept)
            continue;
        kept.push_back(waiting.request);
        if (!waiting.ownPath.isEmpty())
            kept.back().url = settings().host + waiting.ownPath;
    }
    return kept;
}

void Dispatcher::sendWaiting() {
    while (!queue_.empty()) {
        if (waitingForServer_) {
            // Reads go past the saves that wait for the server, so that no screen waits with them; saves keep their
            // order behind them.
            const auto read = std::ranges::find_if(queue_, [](const Waiting& waiting) { return !waiting.isSave; });
            if (read == queue_.end())
                return;
            Waiting next = std::move(*read);
            queue_.erase(read);
            sendRead(std::move(next));
            continue;
        }
        if (inFlight_)
            return;
        if (queue_.front().isSave)
            return sendFront();
        Waiting next = std::move(queue_.front());
        queue_.pop_front();
        sendRead(std::move(next));
    }
}

void Dispatcher::sendFront() {
    inFlight_ = true;
    retry_.cancel();
    const Waiting& front = queue_.front();
    Request request = front.request;
    if (!front.ownPath.isEmpty())
        request.url = settings().host + front.ownPath;
    const bool isKept = front.isKept;
    // A save that is not kept gives its reply to its handler even after its time is up.
    auto late = std::make_shared<Handler>(isKept ? Handler() : front.handler);
    const int attempt = ++attempt_;
    const Job patience = life_.after(savePatienceMs, [this, attempt, isKept] {
        if (attempt != attempt_ || !inFlight_)
            return;
        if (isKept)
            return notTaken();
        queue_.pop_front();
        inFlight_ = false;
        sendWaiting();
    });
    send(request, [this, attempt, isKept, late, patience](const Reply& reply) {
        if (attempt != attempt_) {
            if (*late)
                (*late)(reply);
            return;
        }
        // A kept save taken in after its time was up, before it was sent again.
        if (!inFlight_) {
            if (isKept && waitingForServer_ && reply.reachedServer())
                taken(reply);
            else if (*late)
                (*late)(reply);
            return;
        }
        Job(patience).cancel();
        // The server's disk is full: the room kept for saves lets it take them in at the next try.
        if (isKept && reply.serverDiskFull() && storage::giveUpReserve())
            toldOfFullDisk_ = false;
        if (isKept && !reply.reachedServer())
            return notTaken();
        taken(reply);
    });
}

void Dispatcher::taken(const Reply& reply) {
    Waiting done = std::move(queue_.front());
    queue_.pop_front();
    inFlight_ = false;
    waitingForServer_ = false;
    nextRetryMs_ = 0;
    if (done.isKept) {
        writeKept();
        // They are all in before she heard that they waited.
        if (keptCount() == 0)
            waitingUntold_ = false;
        if ((told_ || carried_) && keptCount() == 0) {
            told_ = carried_ = false;
            tell(KeptSaves::News::Saved);
        }
        // The server had room for them all: there may be room for the reserve again.
        if (keptCount() == 0 && storage::reserveGivenUp() && storage::makeReserve())
            toldOfFullDisk_ = false;
    }
    if (done.handler)
        done.handler(reply);
    sendWaiting();
}

void Dispatcher::notTaken() {
    inFlight_ = false;
    waitingForServer_ = true;
    // What she hears depends on whether the saves reached the disk: while they are being written, it waits for that.
    if (takenIn_ == snapshots_)
        tellThatSavesWait();
    else
        waitingUntold_ = true;
    nextRetryMs_ = std::clamp(nextRetryMs_ * 2, firstRetryMs, lastRetryMs);
    retry_ = life_.after(nextRetryMs_, [this] { retryNow(); });
    answerScreenSavesAsNotTaken();
    sendWaiting();
}

void Dispatcher::tellThatSavesWait() {
    tellOfFullDisk();
    if (!told_) {
        told_ = true;
        // The words of a full disk, just heard, say enough; she hears when the saves are in.
        if (!fullDiskLast_)
            tell(KeptSaves::News::Waiting);
    }
}

void Dispatcher::answerScreenSavesAsNotTaken() {
    std::vector<Handler> answers;
    for (auto waiting = queue_.begin(); waiting != queue_.end();) {
        if (waiting->isSave && !waiting->isKept) {
            answers.push_back(std::move(waiting->handler));
            waiting = queue_.erase(waiting);
        } else {
            ++waiting;
        }
    }
    for (const Handler& answer : answers)
        if (answer)
            answer({});
}

void Dispatcher::retryNow() {
    if (waitingForServer_ && !inFlight_ && !queue_.empty())
        sendFront();
}

void Dispatcher::heardFromServer(const Reply& reply) {
    // The server answers again: the saves that wait for it go at once, once the one who asked has its reply.
    if (reply.ok && waitingForServer_ && !inFlight_)
        life_.after(0, [this] { retryNow(); });
}

void Dispatcher::writeKept() {
    QJsonArray saves;
    const QString server = settings().host + '/';
    for (const Waiting& waiting : queue_) {
        if (!waiting.isKept)
            continue;
        QJsonObject save{{"method", QString::fromLatin1(waiting.request.method)},
                         {"type", QString::fromLatin1(waiting.request.contentType)},
                         {"body", QString::fromLatin1(waiting.request.body.toBase64())},
                         {"id", QString::fromLatin1(waiting.request.saveId)}};
        if (waiting.request.madeAt > 0)
            save["made"] = waiting.request.madeAt;
        if (!waiting.ownPath.isEmpty())
            save["path"] = waiting.ownPath;
        else if (!settings().host.isEmpty() && waiting.request.url.startsWith(server))
            save["path"] = waiting.request.url.mid(server.size() - 1);
        else
            save["url"] = waiting.request.url;
        save["sum"] = sumOf(save);
        saves.append(save);
    }
    writer_->write(++snapshots_, saves.isEmpty() ? std::nullopt : std::optional(QJsonDocument(saves).toJson()));
}

void Dispatcher::takeInWritten() {
    for (const auto& [snapshot, written] : writer_->takeOutcomes()) {
        takenIn_ = snapshot;
        tellOfFullDisk();
        if (written == onDisk_)
            continue;
        onDisk_ = written;
        // Once the child has heard that saves wait, she hears too that they would not outlast the app.
        if (told_ && !written)
            tell(KeptSaves::News::Waiting);
    }
    if (takenIn_ == snapshots_ && std::exchange(waitingUntold_, false))
        tellThatSavesWait();
}

void Dispatcher::finishWrites() {
    writer_->finish();
    takeInWritten();
}

void Dispatcher::tellOfFullDisk() {
    if (!storage::reserveGivenUp() || std::exchange(toldOfFullDisk_, true))
        return;
    if (watcher_)
        watcher_({KeptSaves::News::DiskFull, keptCount(), onDisk_});
    fullDiskLast_ = true;
}

namespace {

/// Each save that a kept file holds whole, even when the file around them is cut short or garbled; and whether the
/// file was whole. A save is an object of texts and numbers alone, so it is found between its own braces.
std::pair<QJsonArray, bool> savesIn(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument whole = QJsonDocument::fromJson(bytes, &error);
    const QJsonArray all = whole.array();
    if (error.error == QJsonParseError::NoError && whole.isArray() &&
        std::all_of(all.begin(), all.end(),
                    [](const QJsonValue& save) { return save.isObject() && isWhole(save.toObject()); }))
        return {all, true};
    QJsonArray readable;
    static const QRegularExpression object(R"(\{[^{}]*\})");
    for (const QRegularExpressionMatch& match : object.globalMatch(QString::fromUtf8(bytes)))
        if (const QJsonDocument one = QJsonDocument::fromJson(match.captured().toUtf8());
            one.isObject() && isWhole(one.object()))
            readable.append(one.object());
    return {readable, false};
}

} // namespace

void Dispatcher::takeUpKept() {
    if (std::exchange(tookUpKept_, true))
        return;
    // Room for the saves, should the disk fill while they wait.
    storage::makeReserve();
    const QString path = storage::path(Folder::App, keptFile);
    const QFileInfo file(path);
    const auto [saves, whole] = savesIn(storage::read(Folder::App, keptFile).value_or(""));
    // A damaged file is kept aside as it is, and what can still be read of it is sent.
    if (file.exists() && !whole) {
        const QString aside = storage::path(
            Folder::App, "kept_saves-damaged-" + appClock().dateTime().toString("yyyyMMdd-HHmmss") + ".json");
        damaged_ = QFile::rename(path, aside) || QDir().rename(path, aside);
    }
    std::vector<Waiting> kept;
    bool givenIds = false;
    for (const QJsonValue& value : saves) {
        const QJsonObject save = value.toObject();
        const QString id = save["id"].toString();
        Waiting waiting{{save["method"].toString().toLatin1(), save["url"].toString(),
                         save["type"].toString().toLatin1(), QByteArray::fromBase64(save["body"].toString().toLatin1()),
                         isSaveId(id) ? id.toLatin1() : newSaveId(), save["made"].toInteger()},
                        {},
                        true,
                        true,
                        save["path"].toString()};
        givenIds = givenIds || !isSaveId(id);
        if (!waiting.request.method.isEmpty() && waiting.request.url.isEmpty() == waiting.ownPath.startsWith('/'))
            kept.push_back(std::move(waiting));
    }
    queue_.insert(queue_.begin(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
    // A save kept by an app that gave saves no id gets one now, and keeps it on every later try; what was read back
    // from a damaged file is kept again in a whole one.
    if (givenIds || damaged_)
        writeKept();
    // The child heard that these waited; she hears too when they are saved, unless what she hears is that some of them
    // could not be read, which their being saved would seem to take back.
    carried_ = !kept.empty() && !damaged_;
    if (damaged_)
        tell(KeptSaves::News::Damaged);
}

void Dispatcher::tell(KeptSaves::News news) {
    fullDiskLast_ = false;
    if (watcher_)
        watcher_({news, keptCount(), onDisk_});
}

void ask(Owner& owner, const Request& request, Handler handler) {
    dispatcher().enqueueRead(request, owner.guard(std::move(handler)), owner.lifetime());
}

void save(const Request& request, Handler kept) {
    dispatcher().enqueue(request, std::move(kept), true, true);
}

void save(Owner& owner, const Request& request, Handler shown, Handler kept) {
    const auto both = [shown = owner.guard(std::move(shown)), kept = std::move(kept)](const Reply& reply) {
        if (kept)
            kept(reply);
        shown(reply);
    };
    dispatcher().enqueue(request, both, true, false);
}

void send(const Request& request, Handler kept) {
    dispatcher().send(request, std::move(kept));
}

void prepare() {
    if (current)
        current->prepare();
}

void finishKeptWrites() {
    if (current)
        current->finishWrites();
}

std::vector<Request> keptSaves() {
    return current ? current->keptRequests() : std::vector<Request>{};
}

void download(Owner& owner, const QString& address, Handler handler) {
    // No address names nothing to fetch, as when a student has no photo yet.
    if (address.isEmpty()) {
        owner.after(0, [handler = std::move(handler)] { handler({}); });
        return;
    }
    dispatcher().send({"GET", address}, owner.guard(std::move(handler)));
}

void cached(Owner& owner, const QString& address, Handler handler) {
    if (!address.startsWith("https://"))
        return download(owner, address, std::move(handler));

    const QString file = "downloads/" + QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex();
    if (const auto bytes = storage::read(Folder::App, file)) {
        owner.after(0, [handler = std::move(handler), bytes] { handler({true, *bytes}); });
        return;
    }
    send({"GET", address}, [file, handler = owner.guard(std::move(handler))](const Reply& reply) {
        if (reply.ok && !reply.bytes.isEmpty())
            storage::write(Folder::App, file, reply.bytes, storage::Sync::Later);
        handler(reply);
    });
}

} // namespace velmora::net
