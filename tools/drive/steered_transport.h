#pragma once

#include "platform/net/transport.h"

#include <QHash>
#include <QSet>

#include <deque>

namespace velmora::drive {

/// A request and what it was answered.
struct Exchange {
    net::Request request;
    net::Reply reply;

    /// The last segment of the address, such as "checkversion.php".
    QString file() const;
    /// The decoded value of a pair of the body, or failing that of the query.
    QString operator[](const QString& name) const;
};

/// Carries requests one at a time when asked to, records them, and replaces or holds back replies.
class SteeredTransport final : public net::Transport {
public:
    explicit SteeredTransport(net::Transport& real) : real_(real) {}

    void send(const net::Request& request, net::Handler handler) override;
    void prepare() override { real_.prepare(); }
    /// Carries and answers all that waits, and all that the answers lead to.
    void flush();
    /// From now on every request goes to the server as it is sent, and its reply comes when the server gives it, as in
    /// the app: nothing waits for a flush, and no reply is replaced, held back or cut short.
    void carryAsTheyCome() { asTheyCome_ = true; }

    /// The next request for the file gets this reply, and does not reach the server.
    void replace(const QString& file, net::Reply reply) { replacements_[file].push_back(std::move(reply)); }
    void hold(const QString& file) { ++holds_[file]; }
    /// The next reply for the file comes from the server but loses its second half on the way.
    void cutShort(const QString& file) { ++cuts_[file]; }
    /// The app will ask the local server for this file, which it does not serve, and that is no fault.
    void allowUnanswered(const QString& file) { unserved_.insert(file); }
    /// Lets the earliest held reply of the file in, or the latest. False when nothing of that file is held back or
    /// about to be.
    bool release(const QString& file, bool latest = false);
    /// Forgets what waits, as when the app has ended.
    void drop();

    std::vector<Exchange> takeExchanges() { return std::exchange(exchanges_, {}); }
    /// Shows each request to `watcher` as the app sends it, before it is carried.
    void watch(std::function<void(const net::Request&)> watcher) { watcher_ = std::move(watcher); }

private:
    struct Waiting {
        Exchange exchange;
        net::Handler handler;
    };

    net::Reply carry(const Exchange& exchange);

    net::Transport& real_;
    std::deque<Waiting> waiting_;
    std::vector<Waiting> held_;
    QHash<QString, std::deque<net::Reply>> replacements_;
    QHash<QString, int> holds_;
    QHash<QString, int> cuts_;
    QSet<QString> unserved_;
    std::vector<Exchange> exchanges_;
    std::function<void(const net::Request&)> watcher_;
    bool asTheyCome_ = false;
};

} // namespace velmora::drive
