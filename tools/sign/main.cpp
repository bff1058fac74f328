// usage: velmora-sign PRIVATE_KEY INTERFACE_VERSION SHARED_OBJECT MODULE_FILE
#include "platform/storage/storage.h"
#include "signing/signing.h"

#include <QFileInfo>

#include <iostream>

using namespace velmora;

// Signs a shared object into a module file, exiting with 2 for a wrong argument count and 1 when
// reading, signing or writing fails.
int main(int count, char** arguments) {
    if (count != 5) {
        std::cerr << "usage: velmora-sign PRIVATE_KEY INTERFACE_VERSION SHARED_OBJECT MODULE_FILE\n";
        return 2;
    }
    const auto key = storage::readFile(arguments[1]);
    const auto version = storage::readFile(arguments[2]);
    const auto code = storage::readFile(arguments[3]);
    const QString output = arguments[4];
    // The name passed on has no folders: for out/a.mod it is a.mod. An unread input gives an empty
    // array, so no missing value is dereferenced.
    const QByteArray file =
        key && version && code ? signing::sign(*key, *version, QFileInfo(output).fileName(), *code) : QByteArray();
    // Emptiness is tested first, so a failed read leaves the output path untouched.
    if (file.isEmpty() || !storage::writeFile(output, file)) {
        std::cerr << "velmora-sign: cannot sign " << arguments[3] << '\n';
        return 1;
    }
    return 0;
}
