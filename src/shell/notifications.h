#pragma once

#include "contracts/debug_log.h"
#include "platform/clock/owner.h"

namespace velmora::shell {

/// The first time from `now` on at which the daily reminder is due.
QDateTime firstReminder(const QDateTime& now);

/// Push notifications, which are only logged, and the daily reminder.
class Notifications {
public:
    void initPush();
    void onInvokeApp(const QString& argument);
    /// Sends the token if both it and the user record are in.
    void sendTokenId();
    /// Sets the daily reminder, in place of any earlier one.
    void onClick_SLN();

private:
    void onTokenRegistered(const QString& token);
    void readPayload(const QString& payload, const QString& prefix);

    Owner listening_;
    DebugLog pushlog;
};

} // namespace velmora::shell
