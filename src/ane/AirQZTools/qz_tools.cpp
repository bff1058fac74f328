#include "ane/AirQZTools/qz_tools.h"

#include <stdexcept>

namespace velmora {
namespace {
std::unique_ptr<QZTools> instance;
}

QZTools::QZTools() : ExtensionWrapper(nativeSide().context(contextId), {"SHARE_COMPLETED", "SHARE_ERROR"}) {
    if (instance)
        throw std::logic_error(
            "QZTools: This is a singleton, use getInstance(), do not call the constructor directly!");
    if (!nativeSide().context(contextId))
        qDebug() << "QZTools has no context on this platform";
}

QZTools& QZTools::getInstance() {
    if (!instance)
        instance = std::make_unique<QZTools>();
    return *instance;
}

void QZTools::forgetInstance() {
    instance.reset();
}

} // namespace velmora
