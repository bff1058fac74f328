#pragma once

#include "platform/clock/signal.h"

#include <QVariant>

namespace velmora {

class PushService;
class SocialNetwork;

/// One way into the native side: calls by name go in, status reports come out later.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;

    virtual QVariant call(const QString& operation, const QVariantList& arguments) = 0;

    /// A status code and its level text.
    Signal<QString, QString> status;
};

/// A status report as a wrapper passes it on.
struct ExtensionEvent {
    QString type;
    QString data;
};

/// All that the machine offers beyond the platform layer. `src/native` is the desktop's.
class NativeSide {
public:
    virtual ~NativeSide() = default;

    /// Null for an id that it does not know.
    virtual ExtensionContext* context(const QString& id) = 0;
    /// Null where there is no such extension.
    virtual SocialNetwork* socialNetwork() = 0;
    virtual PushService& push() = 0;
    /// A native screen on top gets the back key before the app does. True when one took it.
    virtual bool takeBackKey() = 0;
};

NativeSide& nativeSide();

/// Starts a run of the app on this native side, with new wrappers.
void useNativeSide(NativeSide& side);

} // namespace velmora
