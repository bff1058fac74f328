/*
 * Keeps copies of certain modules in the app folder and hands modules to callers. At start-up it
 * downloads those in its list that have no copy that verifies. A fetch prefers the copy and
 * otherwise downloads for the caller without storing the result, so only the start-up pass fills
 * the folder.
 */
#include "main/services/module_copies.h"

#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"

namespace velmora {

namespace {

constexpr std::array keptModules{"voice_spell_check", "word_puzzle_main_p", "word_puzzle_main_l"};

QString copyPath(const QString& fileName) {
    return "velmora_files/" + fileName;
}

/// The kept copy. One that does not verify is deleted, so that the server's takes its place.
std::optional<QByteArray> soundCopy(const QString& fileName) {
    std::optional<QByteArray> copy = storage::read(Folder::App, copyPath(fileName));
    if (copy && !modules::verifies(fileName, *copy)) {
        storage::remove(Folder::App, copyPath(fileName));
        copy.reset();
    }
    return copy;
}

} // namespace

ModuleCopies::ModuleCopies() {
    key::module_cache = this;
    for (const QString name : keptModules)
        if (!soundCopy(name + modules::extension))
            keepCopyOf(name + modules::extension);
}

void ModuleCopies::keepCopyOf(const QString& fileName) {
    net::download(life(), key::basepath() + fileName, [this, fileName](const net::Reply& reply) {
        // Verification comes first, and && stops there on failure, so bytes that do not verify are
        // not written.
        const bool kept = modules::verifies(fileName, reply.bytes) &&
                          storage::write(Folder::App, copyPath(fileName), reply.bytes, storage::Sync::Later);
        b_f_log(fileName + (kept ? " kept" : " not kept"));
    });
}

void ModuleCopies::fetch(Owner& owner, const QString& name, Fetched fetched) {
    const QString fileName = name + modules::extension;
    if (const auto copy = soundCopy(fileName)) {
        const QString address = QUrl::fromLocalFile(storage::path(Folder::App, copyPath(fileName))).toString();
        // Deferred so that the callback runs after fetch has returned, as it does for a download;
        // the bytes are captured because `copy` is local.
        owner.after(0, [fetched, address, copy] { fetched(address, *copy); });
        return;
    }
    const QString address = key::basepath() + fileName;
    net::download(owner, address, [fetched, address](const net::Reply& reply) { fetched(address, reply.bytes); });
}

} // namespace velmora
