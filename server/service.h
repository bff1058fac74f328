#pragma once

#include "content/static_files.h"
#include "routes/call.h"

#include <mutex>

namespace velmora::server {

/// Answers requests: routes one at a time, each in a transaction of its own, and files beside them.
class Service {
public:
    using Clock = std::function<QDateTime()>;

    /// `installation` is the folder that holds `served/` and `package/`.
    Service(
        Options options, const QString& installation, Clock clock = [] { return QDateTime::currentDateTime(); });

    Reply answer(const Request& request);
    /// Between two requests, writes the database's log into its file.
    void checkpoint();

private:
    Reply run(const Handler& handler, const Request& request, bool speaksJson);

    Options options_;
    Clock clock_;
    Database database_;
    Outbox outbox_;
    Uploads uploads_;
    StaticFiles files_;
    Routes routes_;
    std::mutex turn_;
};

} // namespace velmora::server
