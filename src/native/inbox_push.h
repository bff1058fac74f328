#pragma once

#include "ane/push_service.h"

#include <QFileSystemWatcher>

namespace velmora::native {

class Desk;

/// Push without a push service: each JSON file that is put into the inbox folder is one notification.
class InboxPush final : public PushService {
public:
    explicit InboxPush(Desk& desk) : desk_(desk) {}

    bool isSupported() const override { return true; }
    bool areNotificationsAvailable() const override { return true; }
    void start(const QString& senderNumber) override;
    void registerForNotifications() override;
    void deliverWaiting() override { deliver(resumedFromNotification); }

private:
    void deliver(const Signal<QString>& how);

    Desk& desk_;
    QString senderNumber_;
    std::optional<QFileSystemWatcher> watcher_;
};

} // namespace velmora::native
