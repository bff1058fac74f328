/*
 * Turns JSON files put into the inbox folder into notifications. start() makes the folder and
 * watches it; a change leads to deliver(), which reads, removes and passes on the waiting files in
 * name order, and announces those that carry a title.
 */
#include "native/inbox_push.h"

#include "native/contexts.h"
#include "platform/storage/storage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>

namespace velmora::native {
namespace {

QDir inbox() {
    return storage::path(Folder::Documents, "inbox");
}

} // namespace

void InboxPush::start(const QString& senderNumber) {
    senderNumber_ = senderNumber;
    storage::makeFolder(Folder::Documents, "inbox");
    watcher_.emplace(QStringList{inbox().path()});
    QObject::connect(&*watcher_, &QFileSystemWatcher::directoryChanged, &desk_, [this] {
        // A file is seen when it is made, a moment before it is written.
        desk_.life().after(200, [this] { deliver(notifiedInFront); });
    });
}

void InboxPush::registerForNotifications() {
    desk_.life().after(0, [this] {
        if (!inbox().exists())
            return registrationFailed("no_inbox", "The inbox folder cannot be made.");
        // The same device and sender number give the same token each time, so start() has to set
        // the number first.
        tokenRegistered(
            QCryptographicHash::hash((deviceId() + senderNumber_).toUtf8(), QCryptographicHash::Sha256).toHex());
    });
}

void InboxPush::deliver(const Signal<QString>& how) {
    for (const QString& name : inbox().entryList({"*.json"}, QDir::Files, QDir::Name)) {
        const QByteArray payload = storage::readFile(inbox().filePath(name)).value_or(QByteArray());
        // A payload goes out only once its file is gone, otherwise the next deliver() would hand
        // it out again.
        if (!inbox().remove(name))
            continue;
        how(payload);
        if (const QString title = QJsonDocument::fromJson(payload)["extras"]["title"].toString(); !title.isEmpty())
            desk_.announce("Velmora", title, [this, payload] { alertDismissed(payload); });
    }
}

} // namespace velmora::native
