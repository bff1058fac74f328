#include "ane/extension_wrapper.h"

namespace velmora {
namespace {

QString eventTypeOf(const QString& code) {
    if (code == "SHARE_COMPLETED")
        return "share_finished";
    return code == "ON_MULTILINE_EDIT_DONE" ? "on_multi_line_edit_done" : code.toLower();
}

} // namespace

ExtensionWrapper::ExtensionWrapper(ExtensionContext* context, QStringList codes) : context_(context) {
    if (!context)
        return;
    context->status.listen(relay_, [this, codes = std::move(codes)](const QString& code, const QString& level) {
        if (codes.contains(code))
            events_({eventTypeOf(code), level});
    });
}

void ExtensionWrapper::dispose() {
    relay_.end();
    context_ = nullptr;
}

void ExtensionWrapper::addEventListener(Owner& owner, const QString& type,
                                        std::function<void(const ExtensionEvent&)> listener) {
    events_.listen(owner, [type, listener = std::move(listener)](const ExtensionEvent& event) {
        if (event.type == type)
            listener(event);
    });
}

QVariant ExtensionWrapper::call(const QString& operation, const QVariantList& arguments) {
    return context_ ? context_->call(operation, arguments) : QVariant();
}

} // namespace velmora
