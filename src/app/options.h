#pragma once

#include <QCommandLineParser>

namespace velmora {

/// What the app is started with.
struct Options {
    QString data;
    /// Empty for the local server.
    QString host;
    QString certificate;
    QString link;
    QString referrer;
};

/// Reads the command line, with whatever options `parser` already has. Ends the program on `--help` or a mistake.
Options readOptions(QCommandLineParser& parser, const QStringList& arguments);

/// Ends the program with one line on the error output.
[[noreturn]] void quitWith(const QString& problem);

} // namespace velmora
