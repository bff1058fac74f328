#include "platform/modules/modules.h"

#include "platform/modules/beside.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"

#include <QFile>

#include <cstring>
#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora::modules {
namespace {

using RootMaker = Clip* (*)();

Trust currentTrust;

/// Code that was checked and loaded, and what it was checked as.
struct Loaded {
    QString fileName;
    Trust trust;
    /// The open descriptor of exactly the bytes that were checked and loaded.
    int descriptor = -1;
    qsizetype size = 0;
    RootMaker makeRoot = nullptr;
};

/// Loaded code by its signature, which identifies it.
QHash<QByteArray, Loaded>& loadedCode() {
    static QHash<QByteArray, Loaded> loaded;
    return loaded;
}

/// Whether the descriptor holds exactly these bytes.
bool holds(int descriptor, QByteArrayView code) {
    void* bytes = mmap(nullptr, static_cast<std::size_t>(code.size()), PROT_READ, MAP_SHARED, descriptor, 0);
    if (bytes == MAP_FAILED)
        return false;
    const bool same = std::memcmp(bytes, code.data(), static_cast<std::size_t>(code.size())) == 0;
    munmap(bytes, static_cast<std::size_t>(code.size()));
    return same;
}

/// Whether a file is one whose very bytes were checked under this name and trust and loaded before.
bool wasChecked(const Loaded& loaded, const QString& fileName, QByteArrayView code) {
    return loaded.fileName == fileName && loaded.trust.publicKeyPem == currentTrust.publicKeyPem &&
           loaded.trust.interfaceVersion == currentTrust.interfaceVersion && loaded.size == code.size() &&
           holds(loaded.descriptor, code);
}

Loaded mapCode(const QString& fileName, QByteArrayView code) {
    const int descriptor = memfd_create("velmora-module", MFD_CLOEXEC);
    QFile memory;
    const bool written = descriptor >= 0 && memory.open(descriptor, QIODevice::WriteOnly) &&
                         memory.write(code.data(), code.size()) == code.size();
    memory.close();
    // The descriptor of loaded code stays open: under a reused number the loader would hand back this code again.
    void* handle =
        written ? dlopen(("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), RTLD_NOW) : nullptr;
    if (handle)
        return {fileName, currentTrust, descriptor, code.size(),
                reinterpret_cast<RootMaker>(dlsym(handle, "velmora_module_root"))};
    qWarning() << "a verified module could not be loaded:" << dlerror();
    if (descriptor >= 0)
        close(descriptor);
    return {};
}

} // namespace

void useTrust(Trust trust) {
    currentTrust = std::move(trust);
}

bool verifies(const QString& fileName, const QByteArray& file) {
    return isSigned(currentTrust, fileName, file);
}

std::unique_ptr<Clip> instantiate(const QString& fileName, const QByteArray& file) {
    if (file.size() <= signatureSize)
        return nullptr;
    const QByteArrayView code = QByteArrayView(file).chopped(signatureSize);
    const QByteArray signature = file.right(signatureSize);
    // The same bytes, checked before under the same name and trust, hold as they did: only other bytes are checked.
    const auto known = loadedCode().constFind(signature);
    if ((known == loadedCode().cend() || !wasChecked(*known, fileName, code)) &&
        !isSigned(currentTrust, fileName, file))
        return nullptr;

    Loaded& loaded = loadedCode()[signature];
    if (!loaded.makeRoot)
        loaded = mapCode(fileName, code);
    std::unique_ptr<Clip> root(loaded.makeRoot ? loaded.makeRoot() : nullptr);
    if (root && root->objectName().isEmpty())
        root->setObjectName(fileName.section('.', 0, 0));
    return root;
}

void prepare(const QString& fileName) {
    static QSet<QString> prepared;
    if (prepared.contains(fileName))
        return;
    prepared.insert(fileName);
    const auto file = storage::read(Folder::Package, fileName);
    if (!file || file->size() <= signatureSize)
        return;
    // The check reads every byte, which would hold the painting thread up for a frame or more.
    auto checked = std::make_shared<bool>(false);
    runAside([fileName, file = *file, trust = currentTrust, checked] { *checked = isSigned(trust, fileName, file); },
             [fileName, file = *file, trust = currentTrust, checked] {
                 // Only under the trust it was checked with, and only once.
                 const QByteArray signature = file.right(signatureSize);
                 if (!*checked || trust.publicKeyPem != currentTrust.publicKeyPem ||
                     trust.interfaceVersion != currentTrust.interfaceVersion || loadedCode().contains(signature))
                     return;
                 if (Loaded loaded = mapCode(fileName, QByteArrayView(file).chopped(signatureSize)); loaded.makeRoot)
                     loadedCode().insert(signature, loaded);
             });
}

void fetch(Owner& owner, const QString& address, std::function<void(const QString&, const QByteArray&)> fetched) {
    net::download(owner, address,
                  [name = QUrl(address).fileName(), fetched](const net::Reply& reply) { fetched(name, reply.bytes); });
}

} // namespace velmora::modules
