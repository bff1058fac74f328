/*
 * Connects the app to push notifications and sets the daily reminder. initPush attaches the
 * listeners and starts the service; a token that arrives is stored in the registry and sent to the
 * server once the user record is there too, while notifications themselves are only written to the
 * log. The reminder is separate from push: onClick_SLN works out the first due time and hands a
 * repeating alarm to the tools extension.
 */
#include "shell/notifications.h"

#include "ane/AirQZTools/qz_tools.h"
#include "ane/push_service.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "shell/shell_keys.h"

#include <QJsonDocument>

namespace velmora::shell {

// Compares whole hours, so the reminder hour itself already counts as past. With a reminder hour
// of 18, 17:59 gives today at 18:00, while 18:00 and 18:30 both give tomorrow at 18:00.
QDateTime firstReminder(const QDateTime& now) {
    const int hour = settings().reminderHour;
    return {now.date().addDays(now.time().hour() >= hour ? 1 : 0), QTime(hour, 0)};
}

void Notifications::initPush() {
    PushService& push = nativeSide().push();
    if (!push.isSupported() || !push.areNotificationsAvailable())
        return pushlog("Push is not supported or is turned off...");

    listening_.restart();
    const auto onNotification = [this](const QString& payload) { readPayload(payload, ""); };
    const auto onAlertDismissed = [this](const QString& payload) { readPayload(payload, "d"); };
    const auto onRegFailed = [this](const QString& id, const QString& message) {
        pushlog("reg failed: " + id + "=" + message);
    };
    // The listeners are attached before start and registerForNotifications, so an event raised
    // during either call is heard.
    push.tokenRegistered.listen(listening_, [this](const QString& token) { onTokenRegistered(token); });
    push.registrationFailed.listen(listening_, onRegFailed);
    push.notifiedInFront.listen(listening_, onNotification);
    push.resumedFromNotification.listen(listening_, onNotification);
    push.alertDismissed.listen(listening_, onAlertDismissed);
    push.start(settings().pushSenderNumber);
    push.registerForNotifications();
}

void Notifications::onInvokeApp(const QString& argument) {
    // A link can hold a phone number, so only its presence is logged.
    pushlog(argument.isEmpty() ? "invoked without arguments" : "invoked with a link");
    if (argument.isEmpty())
        return;
    PushService& push = nativeSide().push();
    push.areNotificationsAvailable() ? push.deliverWaiting() : pushlog("----NO NOTIFS AVAILABLE.");
}

void Notifications::onTokenRegistered(const QString& token) {
    // Both keys must be set before the call below, which reads them and sends nothing while the
    // flag is false.
    key::token_id = token;
    key::tokenidloaded = true;
    sendTokenId();
}

void Notifications::sendTokenId() {
    // Token and user record can arrive in either order. A call that comes too early does nothing
    // and is not remembered, so whoever completes the second half has to call again.
    if (!key::tarvinvarsloaded() || !key::tokenidloaded())
        return;
    const net::Pairs pairs{{"stud_id", key::stud_id}, {"token_id", key::token_id}, {"updatetoken", "yes"}};
    net::send(net::Form("send_tokenid.php", pairs).alsoInQuery().asXml());
}

void Notifications::readPayload(const QString& payload, const QString& prefix) {
    // Text that is not JSON, or has no "extras" object, ends up as a value that is not an object,
    // and nothing is logged. A missing name within extras is logged with an empty text.
    const QJsonValue extras = QJsonDocument::fromJson(payload.toUtf8()).object().value("extras");
    if (extras.isObject())
        for (const char* name : {"action", "action_destination", "image", "title", "type"})
            pushlog(prefix + name + " : " + extras[name].toString());
}

void Notifications::onClick_SLN() {
    constexpr double dayInMs = 24 * 60 * 60 * 1000;
    const QDateTime first = firstReminder(appClock().dateTime());
    pushlog("reminder : " + first.toString(Qt::ISODate));
    QZTools& tools = QZTools::getInstance();
    // Cancelled first, so that repeated taps replace the reminder and do not pile up several.
    tools.cancelPendingAlarms();
    tools.setRepeatingAlarm(
        static_cast<double>(first.toMSecsSinceEpoch()), dayInMs, "Velmora",
        "Time to Train Your Brain in Mental Maths. Complete 6 Belts in a row and Win Half a Million Gold Bars!");
}

} // namespace velmora::shell
