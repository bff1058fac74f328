/*
 * Hands out the bridge last put in use, or a shared fallback that answers through the owner's
 * `after` rather than within the call. The replacement is not owned, so it must outlive its use.
 */
#include "platform/device/page_bridge.h"

namespace velmora {
namespace {

class NoPage final : public PageBridge {
public:
    void call(Owner& owner, const QString&, const QStringList&, const QString&, Answer answer) override {
        owner.after(0, [answer = std::move(answer)] { answer("cancelled"); });
    }
};

PageBridge* replaced = nullptr;

} // namespace

PageBridge& PageBridge::current() {
    static NoPage noPage;
    return replaced ? *replaced : noPage;
}

void PageBridge::replace(PageBridge* bridge) {
    replaced = bridge;
}

} // namespace velmora
