#include "service.h"

#include "model/devices.h"
#include "model/resent_saves.h"
#include "routes/routes.h"
#include "storage/files.h"

#include <QFileInfo>
#include <iostream>
#include <sqlite3.h>

namespace velmora::server {
namespace {

/// One server stands for both hosts, so a name is the same at the root and under the base path.
QString nameOf(const QString& path) {
    const QString base = "/velmora/";
    return path.mid(path.startsWith(base) ? base.size() : 1);
}

/// Whether writing is to fail as on a full disk: while the file that `VELMORA_SERVER_FULL_DISK_WHILE` names is there.
/// It lets the tests of a full disk run without one.
bool isDiskFull() {
    static const QString flag = qEnvironmentVariable("VELMORA_SERVER_FULL_DISK_WHILE");
    return !flag.isEmpty() && QFileInfo::exists(flag);
}

/// Whether what went wrong is that the disk has no room: SQLite's own word for it, or a file that could not be kept.
bool saysDiskFull(const std::exception& error) {
    if (dynamic_cast<const DiskFull*>(&error))
        return true;
    const auto* failure = dynamic_cast<const SQLite::Exception*>(&error);
    return failure && (failure->getErrorCode() & 0xff) == SQLITE_FULL;
}

} // namespace

Service::Service(Options options, const QString& installation, Clock clock)
    : options_(std::move(options)), clock_(std::move(clock)), database_(ensureFolder(options_.data) + "/velmora.db"),
      outbox_(options_.data + "/outbox"), uploads_(options_.data + "/uploads"),
      files_(installation, options_.data + "/uploads"), routes_(allRoutes()) {}

Reply Service::answer(const Request& request) {
    const QString name = nameOf(request.path);
    const auto route = routes_.find(name);
    return route == routes_.end() ? files_.serve(name) : run(route->second, request, name.startsWith("native/"));
}

void Service::checkpoint() {
    const std::scoped_lock lock(turn_);
    database_.checkpoint();
}

Reply Service::run(const Handler& handler, const Request& request, bool speaksJson) {
    try {
        Form form(request);
        const std::scoped_lock lock(turn_);
        auto transaction = database_.begin();
        const qint64 key = keyOf(database_, request.deviceKey);
        const bool keyShownFirst = noteShown(database_, key);
        // A save sent again, as when its reply was lost on the way, is answered as the first time and changes nothing;
        // but only to a device that may still reach the accounts that it names.
        const std::optional<QString> save = saveIdOf(key, request.saveId);
        // A save that waited on the device counts on the day it was made.
        const QDateTime now = save ? dateOfSave(database_, key, request.saveMade, clock_()) : clock_();
        const Call call{form, database_, outbox_, uploads_, options_, request.origin, now, key, keyShownFirst};
        if (const auto answered = save ? replyToSave(database_, key, *save) : std::nullopt) {
            for (const char* named : {"stud_id", "teacher_id"})
                if (const auto account = findStudent(database_, form.text(named).toLongLong());
                    account && !mayReach(database_, key, *account))
                    throw Forbidden{};
            return *answered;
        }
        const qint64 changesBefore = database_.changes();
        const Reply reply = handler(call);
        // A key given with a reply is never stored, so such a reply is not kept to be given again.
        if (save && reply.deviceKey.isEmpty())
            keepReplyToSave(database_, key, *save, reply, now);
        if (database_.changes() != changesBefore && isDiskFull())
            throw DiskFull("database or disk is full");
        transaction.commit();
        return reply;
    } catch (const Forbidden&) {
        return httpError(HttpStatus::Forbidden);
    } catch (const Refusal& refusal) {
        return speaksJson ? jsonFailure(refusal.message) : failure(refusal.message);
    } catch (const BadRequest& bad) {
        return httpError(bad.status);
    } catch (const std::exception& error) {
        // The path names a route, and so holds nothing of the user's.
        std::cerr << "velmora-server: " << request.path.toStdString() << ": " << error.what() << '\n';
        return httpError(saysDiskFull(error) ? HttpStatus::DiskFull : HttpStatus::ServerError);
    }
}

} // namespace velmora::server
