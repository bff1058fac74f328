/*
 * Finds libraries in the folder of the platform's own binary and runs work on threads of its own.
 * Mapping a library ahead is such work, and opening it later resolves its entry on the caller's
 * thread. A shared list of running threads lets the end of Qt wait for them.
 */
#include "platform/modules/beside.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPointer>
#include <QThread>

#include <dlfcn.h>

namespace velmora {
namespace {

QString platformFolder() {
    // Its address lies in the binary that holds this code, so dladdr names that file and not the
    // program that loaded it.
    static const char marker = 0;
    Dl_info here{};
    if (dladdr(&marker, &here) == 0 || here.dli_fname == nullptr)
        return {};
    return QFileInfo(QString::fromLocal8Bit(here.dli_fname)).absolutePath();
}

/// The threads that `runAside` started and that have not ended yet.
QList<QPointer<QThread>>& running() {
    static QList<QPointer<QThread>> threads;
    return threads;
}

void waitForThoseRunning() {
    // The list is emptied first; a thread object already deleted shows as null and is passed over.
    for (const QPointer<QThread>& thread : std::exchange(running(), {}))
        if (thread)
            thread->wait();
}

} // namespace

void runAside(std::function<void()> work, std::function<void()> done) {
    // A static, so the routine is registered once, at the first call.
    [[maybe_unused]] static const bool waits = (qAddPostRoutine(waitForThoseRunning), true);
    QThread* thread = QThread::create(std::move(work));
    // With the thread object as context, this runs in the thread that called `runAside`, where
    // that object lives, and needs its event loop. The list is therefore changed there and not by
    // the worker.
    QObject::connect(thread, &QThread::finished, thread, [thread, done = std::move(done)] {
        running().removeAll(thread);
        thread->deleteLater();
        if (done)
            done();
    });
    running().append(thread);
    thread->start(QThread::LowPriority);
}

void mapBeside(const QString& fileName, std::function<void()> done) {
    runAside(
        [path = QDir(platformFolder()).filePath(fileName)] {
            QLibrary library(path);
            library.setLoadHints(QLibrary::PreventUnloadHint);
            library.load();
        },
        std::move(done));
}

QFunctionPointer openBeside(const QString& fileName, const char* entry) {
    QLibrary library(QDir(platformFolder()).filePath(fileName));
    // Its objects and functions outlive every caller.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    // Resolving loads the library first if need be, so a null here covers both a failed load and a
    // missing entry.
    const QFunctionPointer found = library.resolve(entry);
    if (!found)
        qCritical("%s cannot be opened: %s", qUtf8Printable(fileName), qUtf8Printable(library.errorString()));
    return found;
}

} // namespace velmora
