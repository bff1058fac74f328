#pragma once

#include "platform/clock/owner.h"

#include <QStringList>

namespace velmora {

/// The script of the web page that hosts the app, where there is one. It is called by name and answers by calling
/// back a function of the app, once.
class PageBridge {
public:
    using Answer = std::function<void(const QString& text)>;

    virtual ~PageBridge() = default;
    virtual void call(Owner& owner, const QString& function, const QStringList& arguments, const QString& callback,
                      Answer answer) = 0;

    /// The bridge in use. Outside a web page there is no page behind it, and every call is answered "cancelled".
    static PageBridge& current();
    /// Puts another bridge in use; null brings back the one without a page.
    static void replace(PageBridge* bridge);
};

} // namespace velmora
