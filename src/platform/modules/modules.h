#pragma once

#include "platform/display/clip.h"
#include "platform/modules/signature.h"

/// Names the root of a module, with its constructor's arguments: VELMORA_MODULE(DiceModule()). Once in each module.
#define VELMORA_MODULE(...)                                                                                            \
    extern "C" velmora::Clip* velmora_module_root() {                                                                  \
        return new __VA_ARGS__;                                                                                        \
    }

namespace velmora::modules {

/// Every module file ends in this.
inline constexpr const char* extension = ".so";

void useTrust(Trust trust);

/// Whether these bytes, under this file name, would be run.
bool verifies(const QString& fileName, const QByteArray& file);

/// Checks a module file, loads exactly the checked bytes and makes its root. Empty when it is refused.
/// Destroying the root unloads the module; its code stays mapped, since the registry may hold its literals.
std::unique_ptr<Clip> instantiate(const QString& fileName, const QByteArray& file);

/// Puts a module's root into `holder`, where it runs its state 1, if the file verifies and the root is a `Contract`.
template <class Contract>
Contract* place(Node& holder, const QString& fileName, const QByteArray& file) {
    std::unique_ptr<Clip> root = instantiate(fileName, file);
    auto* contract = dynamic_cast<Contract*>(root.get());
    if (contract)
        holder.adopt(std::move(root));
    return contract;
}

/// Checks a module file of the package off the painting thread and loads its code, so that placing it later needs
/// no check. Nothing of it runs: its root is made only when it is placed. Asked again, it does nothing.
void prepare(const QString& fileName);

/// Fetches the file at an https address or a path of the package, and hands over its name and bytes.
void fetch(Owner& owner, const QString& address, std::function<void(const QString&, const QByteArray&)> fetched);

/// Fetches a module and places it in `holder`. `loaded` gets its root, or null when it is missing or refused.
/// Nothing is run, and nobody is called, once `owner` has ended or the holder is gone.
template <class Contract = Clip>
void load(Owner& owner, const QString& address, Node& holder, std::function<void(Contract*)> loaded) {
    fetch(owner, address, holder.life().guard([&holder, loaded](const QString& fileName, const QByteArray& file) {
        loaded(place<Contract>(holder, fileName, file));
    }));
}

} // namespace velmora::modules
