#include "platform/net/net.h"

#include "platform/net/transport.h"
#include "platform/storage/storage.h"

#include <QCryptographicHash>

namespace velmora::net {
namespace {

constexpr int savePatienceMs = 10'000;

Dispatcher* current = nullptr;

Dispatcher& dispatcher() {
    if (!current)
        qFatal("there is no network dispatcher");
    return *current;
}

} // namespace

Dispatcher::Dispatcher(Transport& transport) : transport_(transport) {
    current = this;
}

Dispatcher::~Dispatcher() {
    current = nullptr;
}

void Dispatcher::send(const Request& request, Handler handler) {
    transport_.send(request, life_.guard([handler = std::move(handler)](const Reply& reply) {
        if (handler)
            handler(reply);
    }));
}

void Dispatcher::enqueue(const Request& request, Handler handler, bool isSave) {
    queue_.push_back({request, std::move(handler), isSave});
    sendWaiting();
}

void Dispatcher::sendWaiting() {
    while (!saving_ && !queue_.empty()) {
        Waiting next = std::move(queue_.front());
        queue_.pop_front();
        if (!next.isSave) {
            send(next.request, std::move(next.handler));
            continue;
        }

        saving_ = true;
        const auto letNextGo = [this] {
            saving_ = false;
            sendWaiting();
        };
        const Job patience = life_.after(savePatienceMs, letNextGo);
        send(next.request, [handler = std::move(next.handler), patience, letNextGo](const Reply& reply) {
            if (handler)
                handler(reply);
            if (patience.isRunning()) {
                Job(patience).cancel();
                letNextGo();
            }
        });
    }
}

void ask(Owner& owner, const Request& request, Handler handler) {
    dispatcher().enqueue(request, owner.guard(std::move(handler)), false);
}

void save(const Request& request, Handler kept) {
    dispatcher().enqueue(request, std::move(kept), true);
}

void save(Owner& owner, const Request& request, Handler shown, Handler kept) {
    save(request, [shown = owner.guard(std::move(shown)), kept = std::move(kept)](const Reply& reply) {
        if (kept)
            kept(reply);
        shown(reply);
    });
}

void send(const Request& request, Handler kept) {
    dispatcher().send(request, std::move(kept));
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
            storage::write(Folder::App, file, reply.bytes);
        handler(reply);
    });
}

} // namespace velmora::net
