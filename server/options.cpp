/*
 * Turns the command line and the data folder's options file into one Options value, parsing twice.
 * The first pass sees the typed arguments alone and must find the folder, since the file lies in
 * it. The second puts the file's lines before the typed arguments. Mistakes in either leave as a
 * std::runtime_error with a text to show.
 */
#include "options.h"

#include <QCommandLineParser>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace velmora::server {
namespace {

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("The local server of Velmora. Options may also stand in DIR/options.txt.");
    parser.addHelpOption();
    parser.addOptions({
        {"data", "Folder of the database, the certificate and the outbox.", "DIR"},
        {"port", "Loopback port; 0 picks a free one.", "N", "0"},
        {"maintenance", "Stop every app at the maintenance screen."},
        {"required-version", "Ask apps older than this to update.", "VERSION"},
        {"ads", "Choose a sponsor's ad for each topic."},
        {"chat", "Offer the expert chat."},
        {"advisor", "Offer a call from a maths advisor."},
        {"full-details", "Make the certificate form ask for gender, state and city."},
        {"set-aside", "Keep a damaged database aside, under a name with the date, and begin a new one."},
    });
}

// Each call drops what the parser held from the call before, so the second pass starts afresh.
void parse(QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw std::runtime_error("Unexpected argument: " + parser.positionalArguments().first().toStdString());
}

/// A line is "name" or "name value"; the dashes are optional and "#" starts a comment.
QStringList argumentsInFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // "port = 8080 # note" gives the name "port" and the value "8080". Blank and comment lines do
    // not match and are skipped.
    static const QRegularExpression line(R"(^\s*-*([^\s=#]+)[\s=]*([^#]*))");
    QStringList arguments;
    for (const QString& text : QString::fromUtf8(file.readAll()).split('\n')) {
        const auto match = line.match(text);
        if (!match.hasMatch())
            continue;
        const QString value = match.captured(2).trimmed();
        // Joining with "=" keeps a value with spaces in one argument. It also makes the parser
        // refuse a value after a plain switch, as in "chat yes".
        arguments << "--" + match.captured(1) + (value.isEmpty() ? QString() : "=" + value);
    }
    return arguments;
}

} // namespace

Options readOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    describeOptions(parser);
    parse(parser, arguments);
    if (parser.isSet("help"))
        parser.showHelp();

    Options options;
    options.data = parser.value("data");
    if (options.data.isEmpty())
        throw std::runtime_error("Name a data folder with --data DIR.");
    // The parser skips the first argument as the program's name, so that stays in front. For an
    // option given twice value() returns the last, so a typed port beats the file's. A switch set
    // in the file stays set, and a data line there does not move the folder.
    parse(parser, arguments.first(1) + argumentsInFile(options.data + "/options.txt") + arguments.mid(1));

    bool isPort = false;
    // The 16-bit conversion does the range check: 70000, -1 and an empty text all fail.
    options.port = parser.value("port").toUShort(&isPort);
    if (!isPort)
        throw std::runtime_error("The port must be a number from 0 to 65535.");
    options.requiredVersion = parser.value("required-version");
    options.maintenance = parser.isSet("maintenance");
    options.ads = parser.isSet("ads");
    options.chat = parser.isSet("chat");
    options.advisor = parser.isSet("advisor");
    options.fullDetails = parser.isSet("full-details");
    options.setAside = parser.isSet("set-aside");
    return options;
}

} // namespace velmora::server
