/*
 * Requests queue up in `send` and `flush` works them off in the order they were sent: it gets each
 * reply through `carry`, records the exchange, then calls the handler or parks it in `held_` for
 * `release`. Replacements, holds and cuts are counted by `Exchange::file()`, so addresses with the
 * same last segment share them. A handler may send again while `flush` runs, and its request joins
 * the end of the same queue.
 */
#include "drive/steered_transport.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QUrlQuery>

namespace velmora::drive {
namespace {

/// More requests than this with no time passing means that a reply keeps asking again.
constexpr int mostAtOneMoment = 2000;

} // namespace

QString Exchange::file() const {
    return QUrl(request.url).fileName();
}

QString Exchange::operator[](const QString& name) const {
    const QUrlQuery body(QString::fromUtf8(request.body));
    return (body.hasQueryItem(name) ? body : QUrlQuery(QUrl(request.url))).queryItemValue(name, QUrl::FullyDecoded);
}

void SteeredTransport::send(const net::Request& request, net::Handler handler) {
    if (watcher_)
        watcher_(request);
    if (asTheyCome_)
        return real_.send(request, [this, request, handler = std::move(handler)](const net::Reply& reply) {
            exchanges_.push_back({request, reply});
            handler(reply);
        });
    waiting_.push_back({{request, {}}, std::move(handler)});
}

net::Reply SteeredTransport::carry(const Exchange& exchange) {
    if (auto& replacements = replacements_[exchange.file()]; !replacements.empty()) {
        net::Reply reply = replacements.front();
        replacements.pop_front();
        return reply;
    }
    std::optional<net::Reply> answer;
    real_.send(exchange.request, [&answer](const net::Reply& reply) { answer = reply; });
    // If the reply came during `send`, `answer` is already set and the loop is skipped.
    while (!answer)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The app asks its own server only for what it serves: anything else is a gap in the server or a wrong address.
    if (!answer->ok && exchange.request.url.startsWith(settings().host + '/') && !unserved_.contains(exchange.file()))
        qCritical().noquote() << "the local server does not answer" << exchange.request.url;
    return *answer;
}

void SteeredTransport::flush() {
    for (int carried = 0; !waiting_.empty(); ++carried) {
        // Taken off the queue before anything is called, since a handler may push new requests
        // onto it.
        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        // After 2000 carried requests the next one is dropped with all that still waits, and their
        // handlers never run.
        if (carried == mostAtOneMoment) {
            qCritical() << "an endless loop of requests:" << next.exchange.file();
            return waiting_.clear();
        }
        next.exchange.reply = carry(next.exchange);
        // The cut comes before the recording, so the record shows what the app got: the first 50
        // of 101 bytes.
        if (int& cuts = cuts_[next.exchange.file()]; cuts > 0) {
            --cuts;
            next.exchange.reply.bytes.truncate(next.exchange.reply.bytes.size() / 2);
        }
        exchanges_.push_back(next.exchange);
        if (int& holds = holds_[next.exchange.file()]; holds > 0) {
            --holds;
            held_.push_back(std::move(next));
        } else {
            next.handler(next.exchange.reply);
        }
    }
}

bool SteeredTransport::release(const QString& file, bool latest) {
    const auto fileOf = [](const Waiting& held) { return held.exchange.file(); };
    auto found = std::ranges::find(held_, file, fileOf);
    // `base()` points one past the element that the reverse search found, hence `prev`.
    if (latest && found != held_.end())
        found = std::prev(std::ranges::find(held_.rbegin(), held_.rend(), file, fileOf).base());
    // With no reply held, all pending holds of the file are cancelled at once.
    if (found == held_.end())
        return std::exchange(holds_[file], 0) > 0;
    // Moved out and erased first, since the handler could change `held_`.
    const Waiting held = std::move(*found);
    held_.erase(found);
    held.handler(held.exchange.reply);
    return true;
}

void SteeredTransport::drop() {
    waiting_.clear();
    held_.clear();
}

} // namespace velmora::drive
