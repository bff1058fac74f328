#include "http/certificate.h"
#include "http/listener.h"
#include "options.h"
#include "service.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdlib>
#include <iostream>

using namespace velmora::server;

int main(int argc, char** argv) {
    // Every answered save is committed already, so there is nothing to wait for.
    std::signal(SIGTERM, [](int) { std::_Exit(EXIT_SUCCESS); });
    const QCoreApplication application(argc, argv);
    try {
        const Options options = readOptions(QCoreApplication::arguments());
        Service service(options, QCoreApplication::applicationDirPath() + "/..");
        Listener listener(ensureCertificate(options.data), options.port);
        std::cout << "listening " << listener.origin().toStdString() << std::endl;
        listener.serve([&service](const Request& request) { return service.answer(request); });
    } catch (const std::exception& error) {
        std::cerr << "velmora-server: " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
