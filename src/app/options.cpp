/*
 * Turns the command line into `Options`. Help and mistakes end the program here, so a return means
 * that the arguments parsed and that a given host is an https address.
 */
#include "app/options.h"

#include "platform/storage/storage.h"

#include <QUrl>

#include <iostream>

namespace velmora {

Options readOptions(QCommandLineParser& parser, const QStringList& arguments) {
    parser.addOptions({
        {{"h", "help"}, "Shows this help."},
        {"data", "Keeps all data in this folder.", "DIR"},
        {"host", "Uses this server, not the local one.", "URL"},
        {"ca", "Trusts this certificate for that server.", "FILE"},
        {"link", "Starts as if opened by this link.", "TEXT"},
        {"referrer", "Starts as if installed through this referrer.", "TEXT"},
    });
    if (!parser.parse(arguments))
        quitWith(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        quitWith("Unexpected argument '" + parser.positionalArguments().first() + "'.");
    // Checked after the mistakes: `--help extra` reports the unexpected argument and shows no
    // help.
    if (parser.isSet("help")) {
        std::cout << parser.helpText().toStdString();
        std::exit(0);
    }

    const QUrl host(parser.value("host"));
    // Tests whether the option was given, not its text, so an empty `--host` is refused instead of
    // choosing the local server.
    if (parser.isSet("host") && (host.scheme() != "https" || host.host().isEmpty()))
        quitWith("--host must be an https address.");
    return {parser.value("data"), host.toString(QUrl::StripTrailingSlash), parser.value("ca"), parser.value("link"),
            parser.value("referrer")};
}

void quitWith(const QString& problem) {
    std::cerr << "velmora: " << problem.toStdString() << std::endl;
    // Runs no destructors or exit handlers; `std::endl` has already flushed the message.
    std::_Exit(1);
}

} // namespace velmora
