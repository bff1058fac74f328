// Only a module signed by this build, unchanged and under its own name, ever runs.
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/net/transport.h"
#include "platform/storage/storage.h"
#include "platform_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>

#include <openssl/evp.h>
#include <openssl/pem.h>

namespace velmora {
namespace {

// An unreadable file and an empty one both come back as an empty array, so tests that depend on
// the content assert that it is not empty first.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncation matters when a file is overwritten, as no tail of the earlier content may remain. A
// short write counts as failure too.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

/// The mappings of checked module code that this process has loaded.
qsizetype loadedCopies() {
    // This counts occurrences of the name in the mapping list, and one library usually takes
    // several lines there. The number therefore only means something when compared with another
    // taken in the same process.
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) ? maps.readAll().count("velmora-module") : 0;
}

/// Runs the event loop until `done`, or for ten seconds at most.
bool waitFor(const std::function<bool()>& done) {
    // The condition is evaluated on every round, so it must be cheap and free of side effects.
    QElapsedTimer patience;
    patience.start();
    while (!done() && patience.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Asking once more lets a condition that came true in the last round count, even if the time
    // has just run out.
    return done();
}

// Makes a fresh Ed25519 key on each call and returns it as unencrypted PEM, for signatures that
// are well formed but come from a key the build does not trust.
QByteArray anotherPrivateKey() {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    BIO* out = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    char* bytes = nullptr;
    const long length = BIO_get_mem_data(out, &bytes);
    // The pointer leads into the BIO's own buffer, so the bytes must be copied before the BIO is
    // freed.
    QByteArray pem(bytes, static_cast<qsizetype>(length));
    BIO_free(out);
    EVP_PKEY_free(key);
    return pem;
}

class Modules : public PlatformTest {
protected:
    // The trust in use and the environment belong to the process and outlast a single test.
    // Resetting both here keeps one test's changed trust or leftover mark from deciding the next.
    Modules() {
        modules::useTrust(modules::builtInTrust());
        qunsetenv("VELMORA_PROBE_RAN");
    }

    // The comparison is exact: a mark with any other value, such as "YES", also reads as not
    // having run.
    static bool ran() { return qgetenv("VELMORA_PROBE_RAN") == "yes"; }

    const QByteArray signedFile = readFile(BUILD_FOLDER "/test-modules/probe.so");
    const QByteArray code = readFile(BUILD_FOLDER "/tests/platform/libmodule_probe.so");
};

TEST_F(Modules, ASignedModuleLoadsRunsAndLoadsAgain) {
    ASSERT_FALSE(signedFile.isEmpty());
    ASSERT_TRUE(modules::verifies("probe.so", signedFile));

    std::unique_ptr<Clip> root = modules::instantiate("probe.so", signedFile);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(ran());

    // The first root is released before the second load, and the mark is cleared because otherwise
    // the first run's mark would satisfy the last check.
    root.reset();
    qunsetenv("VELMORA_PROBE_RAN");
    EXPECT_NE(modules::instantiate("probe.so", signedFile), nullptr) << "unloaded, it loads again";
    EXPECT_TRUE(ran());
}

TEST_F(Modules, NoOtherFileEverRuns) {
    ASSERT_FALSE(code.isEmpty());
    QByteArray altered = signedFile;
    altered[altered.size() / 2] = static_cast<char>(altered[altered.size() / 2] ^ 0x20);
    const modules::Trust trust = modules::builtInTrust();
    const QByteArray otherKey = anotherPrivateKey();
    ASSERT_FALSE(otherKey.isEmpty());
    const QByteArray ownKey = readFile(BUILD_FOLDER "/signing/private.pem");
    // This control shows that signing inside the test works, so the refusals below come from what
    // each row changes and not from how its file was made.
    ASSERT_TRUE(modules::verifies("probe.so", modules::sign(ownKey, trust.interfaceVersion, "probe.so", code)))
        << "signing again with the build's key gives a module that runs";

    const std::vector<std::tuple<const char*, QString, QByteArray>> refused = {
        {"unsigned", "probe.so", code},
        {"altered", "probe.so", altered},
        {"cut short", "probe.so", signedFile.left(signedFile.size() - 16)},
        {"only its first half", "probe.so", signedFile.left(signedFile.size() / 2)},
        {"empty", "probe.so", QByteArray()},
        {"under another name", "other.so", signedFile},
        {"signed by another key", "probe.so", modules::sign(otherKey, trust.interfaceVersion, "probe.so", code)},
        {"built for other interfaces", "probe.so",
         modules::sign(ownKey, trust.interfaceVersion + "-old", "probe.so", code)},
    };
    // The mark is not cleared between rows, so if one file did run, the rows after it would fail
    // as well; the first failure names the culprit.
    for (const auto& [why, name, file] : refused) {
        EXPECT_FALSE(modules::verifies(name, file)) << why;
        EXPECT_EQ(modules::instantiate(name, file), nullptr) << why;
        EXPECT_FALSE(ran()) << why;
    }
}

TEST_F(Modules, OnceLoadedOnlyItsVeryBytesUnderItsNameLoadAgainUnchecked) {
    // This load has to come first: the refusals below must hold even when the genuine module has
    // already been accepted in this process.
    ASSERT_NE(modules::instantiate("probe.so", signedFile), nullptr);
    QByteArray altered = signedFile;
    altered[altered.size() / 3] = static_cast<char>(altered[altered.size() / 3] ^ 0x01);
    QByteArray longer = signedFile;
    // The added byte goes in front, so every original byte is still there in order, only shifted
    // by one.
    longer.insert(0, '\0');
    modules::Trust otherInterfaces = modules::builtInTrust();
    otherInterfaces.interfaceVersion += "-old";

    qunsetenv("VELMORA_PROBE_RAN");
    EXPECT_EQ(modules::instantiate("probe.so", altered), nullptr) << "altered";
    EXPECT_EQ(modules::instantiate("probe.so", longer), nullptr) << "with a byte more";
    EXPECT_EQ(modules::instantiate("other.so", signedFile), nullptr) << "under another name";
    // The bytes and name are now the ones already loaded; only the expected interface version
    // differs, and that alone must lead to refusal.
    modules::useTrust(otherInterfaces);
    EXPECT_EQ(modules::instantiate("probe.so", signedFile), nullptr) << "for other interfaces";
    EXPECT_FALSE(ran());

    modules::useTrust(modules::builtInTrust());
    // Building the array from pointer and size makes a deep copy. A plain copy would share the
    // buffer, and could not show that content counts rather than address.
    EXPECT_NE(modules::instantiate("probe.so", QByteArray(signedFile.constData(), signedFile.size())), nullptr)
        << "the same bytes in another copy";
    EXPECT_TRUE(ran());
}

TEST_F(Modules, APreparedModuleRunsOnlyTheBytesThatWereCheckedWhateverItsFileBecomes) {
    // A file of the package of its own, so that nothing else meets it, signed under its own name.
    const QString name = QString("prepared-probe-%1.so").arg(QCoreApplication::applicationPid());
    const QByteArray ownKey = readFile(BUILD_FOLDER "/signing/private.pem");
    const QByteArray prepared = modules::sign(ownKey, modules::builtInTrust().interfaceVersion, name, code);
    ASSERT_TRUE(modules::verifies(name, prepared));
    // Other code under the same signature, which leaves another mark if it runs.
    QByteArray swapped = prepared;
    // The length is given because the literal contains a zero byte: 17 characters of name, the
    // zero and 3 of value make 21. The value thus starts 18 bytes after the match.
    const qsizetype mark = swapped.indexOf(QByteArray("VELMORA_PROBE_RAN\0yes", 21));
    ASSERT_GT(mark, 0);
    // Three bytes replace three, so the file keeps its size and all its offsets.
    swapped.replace(mark + 18, 3, "YES");
    const QString path = storage::path(Folder::Package, name);
    ASSERT_TRUE(writeFile(path, prepared));
    // The guard also removes the file when a failed assertion leaves the test early.
    const auto removed = qScopeGuard([&] { QFile::remove(path); });

    // Fetched from the package and placed, as the shell loads its main module.
    net::HttpsTransport transport(net::HttpsTransport::KeyStore::Memory);
    net::Dispatcher dispatcher(transport);
    Node holder;
    // Gives true only if a root was placed. A null root gives false, and so does a callback that
    // does not come in time, but the latter is also reported as a failure.
    const auto load = [&] {
        Owner owner;
        std::optional<bool> placed;
        modules::load<Clip>(owner, name, holder, [&](Clip* root) { placed = root != nullptr; });
        EXPECT_TRUE(waitFor([&] { return placed.has_value(); }));
        return placed.value_or(false);
    };

    // Earlier tests in the same process may have left mappings behind, so preparation is
    // recognised by growth over this count and not by a fixed number.
    const qsizetype before = loadedCopies();
    modules::prepare(name);
    ASSERT_TRUE(waitFor([&] { return loadedCopies() > before; })) << "its code is loaded aside";
    EXPECT_FALSE(ran()) << "nothing of it runs until it is placed";
    const qsizetype afterPreparing = loadedCopies();

    // The file is swapped only after the genuine code has been mapped, so the prepared copy and
    // the file now disagree.
    ASSERT_TRUE(writeFile(path, swapped));
    EXPECT_FALSE(load()) << "other bytes under its signature are checked again, and refused";
    // Testing for no mark at all is needed here, since the swapped code would leave "YES", which
    // ran() does not recognise.
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("VELMORA_PROBE_RAN"));

    ASSERT_TRUE(writeFile(path, prepared));
    EXPECT_TRUE(load());
    EXPECT_EQ(qgetenv("VELMORA_PROBE_RAN"), "yes");
    // An equal count shows that neither the refused attempt nor the successful one left a further
    // mapping.
    EXPECT_EQ(loadedCopies(), afterPreparing) << "placed from the prepared copy, not loaded again";
}

TEST_F(Modules, ARootOfTheWrongKindIsNotPlaced) {
    struct Unrelated {
        virtual ~Unrelated() = default;
    };
    Node holder;
    EXPECT_EQ(modules::place<Unrelated>(holder, "probe.so", signedFile), nullptr);
    EXPECT_TRUE(holder.childNodes().empty());
    // The same bytes and name succeed with the matching type, so the refusal above was due to the
    // type alone. The single child confirms that the failed attempt added nothing.
    EXPECT_NE(modules::place<Clip>(holder, "probe.so", signedFile), nullptr);
    EXPECT_EQ(holder.childNodes().size(), 1u);
}

} // namespace
} // namespace velmora
