#pragma once

#include "platform/clock/owner.h"
#include "platform/net/request.h"

#include <deque>

namespace velmora::net {

class Transport;

/// Reads something from the server, once the saves made before it have arrived.
void ask(Owner& owner, const Request& request, Handler handler);

/// Changes something on the server. Saves go one at a time in the order made, and outlive whoever sent them.
/// So does `kept`: it may change the registry, after checking that the account and topic are still those it was sent
/// for, and must reach a screen only through a `Ref` or an owner's `guard`.
void save(const Request& request, Handler kept = {});

/// A save whose reply also moves or fills a screen: `shown` runs after `kept`, and only while `owner` lasts.
void save(Owner& owner, const Request& request, Handler shown, Handler kept = {});

/// Sends a usage event or an upload at once, outside the order of saves. `kept` is as for a save.
void send(const Request& request, Handler kept = {});

/// Fetches the bytes at an https address, or those of a file of the package.
void download(Owner& owner, const QString& address, Handler handler);

/// As `download`, but what came once is kept on the device and served from there.
void cached(Owner& owner, const QString& address, Handler handler);

/// Puts the requests above in order. The app has one, from before its first screen until after its last.
class Dispatcher {
public:
    explicit Dispatcher(Transport& transport);
    ~Dispatcher();

    void send(const Request& request, Handler handler);
    void enqueue(const Request& request, Handler handler, bool isSave);
    bool hasSavesUnderWay() const { return saving_ || !queue_.empty(); }
    Owner& life() { return life_; }

private:
    struct Waiting {
        Request request;
        Handler handler;
        bool isSave;
    };

    void sendWaiting();

    Transport& transport_;
    std::deque<Waiting> queue_;
    bool saving_ = false;
    Owner life_;
};

} // namespace velmora::net
