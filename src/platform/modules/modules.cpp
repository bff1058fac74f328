#include "platform/modules/modules.h"

#include "platform/net/net.h"

#include <QFile>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora::modules {
namespace {

using RootMaker = Clip* (*)();

Trust currentTrust;

RootMaker mapCode(const QByteArray& code) {
    const int descriptor = memfd_create("velmora-module", MFD_CLOEXEC);
    QFile memory;
    const bool written =
        descriptor >= 0 && memory.open(descriptor, QIODevice::WriteOnly) && memory.write(code) == code.size();
    memory.close();
    // The descriptor of loaded code stays open: under a reused number the loader would hand back this code again.
    void* handle =
        written ? dlopen(("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), RTLD_NOW) : nullptr;
    if (handle)
        return reinterpret_cast<RootMaker>(dlsym(handle, "velmora_module_root"));
    qWarning() << "a verified module could not be loaded:" << dlerror();
    close(descriptor);
    return nullptr;
}

} // namespace

void useTrust(Trust trust) {
    currentTrust = std::move(trust);
}

bool verifies(const QString& fileName, const QByteArray& file) {
    return verifiedCode(currentTrust, fileName, file).has_value();
}

std::unique_ptr<Clip> instantiate(const QString& fileName, const QByteArray& file) {
    const auto code = verifiedCode(currentTrust, fileName, file);
    if (!code)
        return nullptr;

    // The signature covers the code, so it identifies it.
    static QHash<QByteArray, RootMaker> mapped;
    RootMaker& makeRoot = mapped[file.mid(code->size())];
    if (!makeRoot)
        makeRoot = mapCode(*code);
    std::unique_ptr<Clip> root(makeRoot ? makeRoot() : nullptr);
    if (root && root->objectName().isEmpty())
        root->setObjectName(fileName.section('.', 0, 0));
    return root;
}

void fetch(Owner& owner, const QString& address, std::function<void(const QString&, const QByteArray&)> fetched) {
    net::download(owner, address,
                  [name = QUrl(address).fileName(), fetched](const net::Reply& reply) { fetched(name, reply.bytes); });
}

} // namespace velmora::modules
