#pragma once

#include "ane/native_side.h"

namespace velmora {

/// What both wrappers share: calls into one context, and its status reports relayed as events.
class ExtensionWrapper {
public:
    /// Must be the first call.
    void init() { call("init"); }
    /// Lets go of the context; later calls do nothing.
    void dispose();

    void addEventListener(Owner& owner, const QString& type, std::function<void(const ExtensionEvent&)> listener);

protected:
    /// Reports whose code is not among `codes` are dropped.
    ExtensionWrapper(ExtensionContext* context, QStringList codes);

    QVariant call(const QString& operation, const QVariantList& arguments = {});

private:
    ExtensionContext* context_;
    Signal<ExtensionEvent> events_;
    Owner relay_;
};

} // namespace velmora
