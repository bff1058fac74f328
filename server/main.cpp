#include "http/certificate.h"
#include "http/listener.h"
#include "options.h"
#include "service.h"
#include "storage/database.h"
#include "storage/files.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <thread>

using namespace velmora::server;

namespace {

/// The exit code that tells the app that the database is damaged and was left as it was.
constexpr int damagedDatabase = 3;

/// The signals that end the server, which it waits for on a thread of its own rather than in a handler, so that it
/// can close the database on the way out.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    // Before any thread starts, so that every thread leaves these signals to the one that waits for them.
    const sigset_t ending = endingSignals();
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);
    // What the server makes is its owner's alone, the logs of the database too.
    umask(077);
    const QCoreApplication application(argc, argv);
    try {
        const Options options = readOptions(QCoreApplication::arguments());
        const QString database = ensureFolder(options.data) + "/velmora.db";
        if (const QString damage = Database::damageOf(database); !damage.isEmpty()) {
            if (!options.setAside) {
                std::cerr << "velmora-server: The database " << database.toStdString()
                          << " is damaged: " << damage.toStdString()
                          << ". It is left as it was; --set-aside keeps it aside and begins a "
                          << "new one." << std::endl;
                return damagedDatabase;
            }
            const QString aside = Database::setAside(database, QDateTime::currentDateTime());
            std::cerr << "velmora-server: The damaged database is kept as " << aside.toStdString() << '.' << std::endl;
        }

        Service service(options, QCoreApplication::applicationDirPath() + "/..");
        Listener listener(ensureCertificate(options.data), options.port);
        std::cout << "listening " << listener.origin().toStdString() << std::endl;
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&ending, &signal);
            // What every answered save wrote goes into the file at once, while the last requests finish.
            service.checkpoint();
            listener.stop();
        });
        listener.serve([&service](const Request& request) { return service.answer(request); });
        kill(getpid(), SIGTERM);
        stopper.join();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "velmora-server: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
