#pragma once

#include "platform/clock/owner.h"
#include "platform/net/request.h"

#include <deque>
#include <memory>
#include <vector>

class QObject;

namespace velmora::net {

class Transport;
class KeptWriter;

/// Reads something from the server, once the saves made before it have arrived.
void ask(Owner& owner, const Request& request, Handler handler);

/// Changes something on the server. Saves go one at a time in the order made, and outlive whoever sent them.
/// One that the server does not take in (no answer, ten seconds without one, or trouble of the server's own) is kept
/// in the data folder and sent again, before the saves made after it, until it is taken in; the app may end meanwhile.
/// `kept` runs once, with the reply that took it in or turned it down, and not at all for a save sent again by a
/// later run. It may change the registry, after checking that the account and topic are still those it was sent for,
/// and must reach a screen only through a `Ref` or an owner's `guard`.
void save(const Request& request, Handler kept = {});

/// A save whose reply also moves or fills a screen: `shown` runs after `kept`, and only while `owner` lasts. The
/// screen waits for it, so it is not kept: a save that the server does not take in is answered as not taken.
void save(Owner& owner, const Request& request, Handler shown, Handler kept = {});

/// Sends a usage event or an upload at once, outside the order of saves. `kept` is as for a save.
void send(const Request& request, Handler kept = {});

/// The saves kept for the server that it has not yet taken in, oldest first, each with its whole address. Once taken
/// in they change what a read shows, so the code that reads an account applies those that concern it meanwhile.
std::vector<Request> keptSaves();

/// Waits until the kept saves' file holds what the saves made so far left in it, and takes in what those writes found
/// (such as a full disk) before it returns. The app does so as it closes, and the driver at the end of each step.
void finishKeptWrites();

/// Makes ready what the next requests will need, such as a connection to the server, while the user is still busy.
/// It asks nothing and changes nothing that is asked.
void prepare();

/// Fetches the bytes at an https address, or those of a file of the package.
void download(Owner& owner, const QString& address, Handler handler);

/// As `download`, but what came once is kept on the device and served from there.
void cached(Owner& owner, const QString& address, Handler handler);

/// Where the saves kept for later stand.
struct KeptSaves {
    enum class News {
        Waiting,  ///< the server did not take a save in; it waits, with those after it
        Saved,    ///< every save that waited has now been taken in
        DiskFull, ///< the disk is full: the room kept for the saves is in use, and more must be freed
        Damaged,  ///< the file of kept saves was damaged: it is kept aside, and what could be read of it waits
    };

    News news = News::Saved;
    /// Saves not yet taken in, the one under way too.
    int count = 0;
    /// False when the data folder would not hold them: they are lost if the app ends first.
    bool onDisk = true;
};

/// Puts the requests above in order. The app has one, from before its first screen until after its last.
class Dispatcher {
public:
    explicit Dispatcher(Transport& transport);
    ~Dispatcher();

    void send(const Request& request, Handler handler);
    void prepare();
    void enqueue(const Request& request, Handler handler, bool isSave, bool isKept = false);
    /// A read for `asker`, which is not sent at all once the asker has ended while it waited.
    void enqueueRead(const Request& request, Handler handler, std::weak_ptr<const bool> asker);
    /// Saves that are being sent or could be sent now; kept saves waiting for the server do not count.
    bool hasSavesUnderWay() const { return inFlight_ || (!waitingForServer_ && !queue_.empty()); }
    /// Tells of each change between saving and waiting, and of saves that the data folder would not hold.
    void watchKept(std::function<void(const KeptSaves&)> watcher) { watcher_ = std::move(watcher); }
    int keptCount() const;
    std::vector<Request> keptRequests() const;
    /// Sends the kept saves again now, as when the server has just started again.
    void retryNow();
    /// Reads the saves that an earlier run kept in the data folder, once it is in use. They go before anything else.
    void takeUpKept();
    /// Waits for the kept saves' file to be written as the saves now stand, and takes in what the writes found.
    void finishWrites();
    Owner& life() { return life_; }

private:
    struct Waiting {
        Request request;
        Handler handler;
        bool isSave = false;
        bool isKept = false;
        /// For a save read back from the data folder: its address after the server's, whose port may have changed.
        QString ownPath;
        /// For a read: whoever asked. A read whose asker has ended is dropped unsent.
        std::optional<std::weak_ptr<const bool>> asker;
    };

    /// Sends a read, unless nobody waits for its reply any more.
    void sendRead(Waiting read);

    void sendWaiting();
    void sendFront();
    void taken(const Reply& reply);
    void notTaken();
    void answerScreenSavesAsNotTaken();
    void heardFromServer(const Reply& reply);
    /// Hands the kept saves as they stand now to the writer, which puts them on the disk off the painting thread.
    void writeKept();
    /// Takes in what the writer found, on the painting thread, in the order the snapshots were made.
    void takeInWritten();
    /// Tells, once, that saves wait for the server, and whether the data folder holds them.
    void tellThatSavesWait();
    void tell(KeptSaves::News news);
    /// Tells, once, that the room kept for saves has been given up.
    void tellOfFullDisk();

    Transport& transport_;
    std::deque<Waiting> queue_;
    /// The front of the queue is a save under way.
    bool inFlight_ = false;
    /// The front of the queue is a kept save that the server did not take in.
    bool waitingForServer_ = false;
    /// Tells apart the tries of a save, so that a reply that comes after its time is up is not taken for the next.
    int attempt_ = 0;
    int nextRetryMs_ = 0;
    Job retry_;
    bool onDisk_ = true;
    /// The child has heard that saves wait, and has not yet heard that they are saved.
    bool told_ = false;
    /// Saves of an earlier run wait.
    bool carried_ = false;
    bool tookUpKept_ = false;
    bool toldOfFullDisk_ = false;
    /// The last words she heard were those of the full disk.
    bool fullDiskLast_ = false;
    /// The kept file that this run found was damaged, and is kept aside.
    bool damaged_ = false;
    /// Snapshots of the kept saves given to the writer, and the last one whose outcome has been taken in.
    quint64 snapshots_ = 0;
    quint64 takenIn_ = 0;
    /// A save was not taken in while a write was under way: she hears of it once the write's outcome is known.
    bool waitingUntold_ = false;
    std::function<void(const KeptSaves&)> watcher_;
    Owner life_;
    /// Receives the writer's word that a write is done; it goes after the writer, whose last word it may drop.
    std::unique_ptr<QObject> receiver_;
    std::unique_ptr<KeptWriter> writer_;
};

} // namespace velmora::net
