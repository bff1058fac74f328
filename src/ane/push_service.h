#pragma once

#include "platform/clock/signal.h"

namespace velmora {

/// The push-notification extension. Payloads are JSON texts.
class PushService {
public:
    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    virtual bool areNotificationsAvailable() const = 0;
    /// What came while the app was not running waits until `deliverWaiting`.
    virtual void start(const QString& senderNumber) = 0;
    virtual void registerForNotifications() = 0;
    virtual void deliverWaiting() = 0;

    Signal<QString> tokenRegistered;
    /// An error id and a message.
    Signal<QString, QString> registrationFailed;
    Signal<QString> notifiedInFront;
    Signal<QString> resumedFromNotification;
    Signal<QString> alertDismissed;
};

} // namespace velmora
