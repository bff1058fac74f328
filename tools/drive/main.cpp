/*
 * Answers commands from standard input, one line of JSON for each, all on one driver, so a command
 * finds the app as the earlier ones left it. Empty lines and those starting with # get no answer.
 */
#include "drive/commands.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <iostream>

using namespace velmora;

namespace {

/// One line of JSON with "ok" first.
std::string lineOf(QJsonObject answer) {
    const std::string start = answer.take("ok").toBool() ? R"({"ok":true)" : R"({"ok":false)";
    // Drops the opening brace, which the start already has. An answer with nothing but "ok" leaves
    // just the closing brace, so it takes no comma.
    const std::string rest = QJsonDocument(answer).toJson(QJsonDocument::Compact).mid(1).toStdString();
    return start + (answer.isEmpty() ? "" : ",") + rest;
}

} // namespace

int main(int count, char** arguments) try {
    drive::useHeadlessApplication();
    QCommandLineParser parser;
    parser.setApplicationDescription("Runs Velmora with no window. Reads a command a line and answers in JSON.");
    parser.addOption({"seed", "Seeds the app's chance.", "N", "1"});
    drive::Driver::Setup setup{readOptions(parser, QStringList(arguments, arguments + count))};
    setup.seed = parser.value("seed").toULongLong();
    // Declared before the driver, so the folder is removed only after the app is gone.
    const QTemporaryDir scratch;
    if (setup.options.data.isEmpty())
        setup.options.data = scratch.path();

    drive::Driver driver(setup);
    for (std::string line; std::getline(std::cin, line);)
        if (!line.empty() && line.front() != '#')
            std::cout << lineOf(drive::execute(driver, QString::fromStdString(line))) << std::endl;
    return 0;
} catch (const drive::Refusal& refusal) {
    quitWith(refusal.what());
}
