#pragma once

#include "registry/key.h"

namespace velmora {

/// The copies of the voice and word-puzzle modules that are kept on the device.
class ModuleCache {
public:
    virtual ~ModuleCache() = default;

    using Fetched = std::function<void(const QString& address, const QByteArray& file)>;

    /// Gets a module, such as "voice_spell_check": the kept copy if it verifies, otherwise the server's.
    /// `file` is empty when neither can be had. Run it with `modules::place`.
    virtual void fetch(Owner& owner, const QString& name, Fetched fetched) = 0;
};

namespace key {
inline constexpr ServiceKey<ModuleCache> module_cache{"module_cache"};
} // namespace key

} // namespace velmora
