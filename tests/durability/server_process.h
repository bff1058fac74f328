// The local server that a test's app starts, seen from outside as a family's computer would see it: a process, and a
// port that it listens on.
#pragma once

#include "platform/storage/storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <functional>

#include <unistd.h>

namespace velmora {

/// The local server that this test's app started: a child of this process, on this data folder; 0 when none runs.
inline pid_t serverOf(const QString& folder) {
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile stat("/proc/" + entry + "/stat");
        QFile command("/proc/" + entry + "/cmdline");
        if (!stat.open(QIODevice::ReadOnly) || !command.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stat.readAll().split(')').value(1).trimmed().split(' ');
        // A zombie is a server that has ended.
        if (fields.value(1).toInt() == getpid() && fields.value(0) != "Z" &&
            command.readAll().contains(folder.toUtf8()))
            return entry.toInt();
    }
    return 0;
}

/// Whether a server listens on the port that the server folder names.
inline bool serverListens(const QString& serverFolder) {
    QTcpSocket socket;
    const QByteArray port = storage::readFile(serverFolder + "/port").value_or("0");
    socket.connectToHost("127.0.0.1", port.toUShort());
    return socket.waitForConnected(200);
}

/// Whether a server other than `old` runs on the server folder and listens.
inline bool serverReplaced(const QString& serverFolder, pid_t old) {
    const pid_t now = serverOf(serverFolder);
    return now != 0 && now != old && serverListens(serverFolder);
}

/// Lets real time pass, the app's events running, until `done` or the time is up; gives `done()`.
inline bool waitReally(const std::function<bool()>& done, int ms) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

} // namespace velmora
