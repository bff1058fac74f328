#include "platform/modules/beside.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <dlfcn.h>

namespace velmora {
namespace {

QString platformFolder() {
    static const char marker = 0;
    Dl_info here{};
    if (dladdr(&marker, &here) == 0 || here.dli_fname == nullptr)
        return {};
    return QFileInfo(QString::fromLocal8Bit(here.dli_fname)).absolutePath();
}

} // namespace

QFunctionPointer openBeside(const QString& fileName, const char* entry) {
    QLibrary library(QDir(platformFolder()).filePath(fileName));
    // Its objects and functions outlive every caller.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const QFunctionPointer found = library.resolve(entry);
    if (!found)
        qCritical("%s cannot be opened: %s", qUtf8Printable(fileName), qUtf8Printable(library.errorString()));
    return found;
}

} // namespace velmora
