#pragma once

#include "contracts/debug_log.h"
#include "contracts/module_cache.h"

namespace velmora {

/// Keeps verified copies of the large add-on modules on the device. A sound copy is never fetched again.
class ModuleCopies final : public Node, public ModuleCache {
public:
    ModuleCopies();

    void fetch(Owner& owner, const QString& name, Fetched fetched) override;

private:
    void keepCopyOf(const QString& fileName);

    DebugLog b_f_log;
};

} // namespace velmora
