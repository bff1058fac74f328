#pragma once

#include "ane/extension_wrapper.h"

namespace velmora {

using QZToolsEvent = ExtensionEvent;

/// The native extension's alarms, browser and connection check.
class QZTools final : public ExtensionWrapper {
public:
    static constexpr const char* contextId = "com.corvantis.ane.AirQZTools";

    /// Throws when the one instance exists already.
    QZTools();

    /// Without a context the instance still exists, and its calls give empty values.
    static QZTools& getInstance();
    static void forgetInstance();

    /// 0 none, 1 wifi, 2 2G, 3 3G, 4 4G.
    int isInternetConnected() { return call("isInternetConnected").toInt(); }
    void setRepeatingAlarm(double whenMillis, double intervalMillis, const QString& title, const QString& message) {
        call("setRepeatingAlarm", {whenMillis, intervalMillis, title, message});
    }
    void cancelPendingAlarms() { call("cancelPendingAlarms"); }
    void launchBrowser(const QString& urllink) { call("launchBrowser", {urllink}); }
};

} // namespace velmora
