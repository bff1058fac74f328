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

/// A descriptor of its own, which only this process holds, with exactly these bytes in it; -1 when they cannot be
/// written.
int writeCode(QByteArrayView code) {
    const int descriptor = memfd_create("velmora-module", MFD_CLOEXEC);
    QFile memory;
    const bool written = descriptor >= 0 && memory.open(descriptor, QIODevice::WriteOnly) &&
                         memory.write(code.data(), code.size()) == code.size();
    memory.close();
    if (!written && descriptor >= 0)
        close(descriptor);
    return written ? descriptor : -1;
}

/// Loads checked code from its descriptor, which it keeps, or closes when the code cannot be loaded. This runs the
/// module's own initialisers, so it runs on the painting thread.
Loaded openCode(const QString& fileName, int descriptor, qsizetype size) {
    // The descriptor of loaded code stays open: under a reused number the loader would hand back this code again.
    void* handle =
        descriptor >= 0 ? dlopen(("/proc/self/fd/" + QByteArray::number(descriptor)).constData(), RTLD_NOW) : nullptr;
    if (handle)
        return {fileName, currentTrust, descriptor, size,
                reinterpret_cast<RootMaker>(dlsym(handle, "velmora_module_root"))};
    qWarning() << "a verified module could not be loaded:" << (descriptor >= 0 ? dlerror() : "no room for its code");
    if (descriptor >= 0)
        close(descriptor);
    return {};
}

Loaded mapCode(const QString& fileName, QByteArrayView code) {
    return openCode(fileName, writeCode(code), code.size());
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
    /// What the thread aside made: the code that it checked, in a descriptor of its own.
    struct Checked {
        QByteArray signature;
        int descriptor = -1;
        qsizetype size = 0;
    };
    auto checked = std::make_shared<Checked>();
    // Reading, checking and copying the file would hold the painting thread up for frames. All of it is done aside,
    // on one copy of the bytes, so what is loaded is exactly what was checked, whatever happens to the file meanwhile.
    runAside(
        [path = storage::path(Folder::Package, fileName), fileName, trust = currentTrust, checked] {
            const auto file = storage::readFile(path);
            if (!file || file->size() <= signatureSize || !isSigned(trust, fileName, *file))
                return;
            const QByteArrayView code = QByteArrayView(*file).chopped(signatureSize);
            checked->descriptor = writeCode(code);
            checked->size = code.size();
            checked->signature = file->right(signatureSize);
        },
        [fileName, trust = currentTrust, checked] {
            if (checked->descriptor < 0)
                return;
            // Only under the trust it was checked with, and only once.
            if (trust.publicKeyPem != currentTrust.publicKeyPem ||
                trust.interfaceVersion != currentTrust.interfaceVersion || loadedCode().contains(checked->signature)) {
                close(checked->descriptor);
                return;
            }
            if (Loaded loaded = openCode(fileName, checked->descriptor, checked->size); loaded.makeRoot)
                loadedCode().insert(checked->signature, loaded);
        });
}

void fetch(Owner& owner, const QString& address, std::function<void(const QString&, const QByteArray&)> fetched) {
    net::download(owner, address,
                  [name = QUrl(address).fileName(), fetched](const net::Reply& reply) { fetched(name, reply.bytes); });
}

} // namespace velmora::modules
