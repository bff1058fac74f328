#pragma once

#include <QString>
#include <QStringList>

namespace velmora::server {

/// How the server was told to run.
struct Options {
    QString data;
    int port = 0;
    QString requiredVersion;
    bool maintenance = false;
    bool ads = false;
    bool chat = false;
    bool advisor = false;
    bool fullDetails = false;
    /// Keeps a damaged database aside and begins a new one, rather than refusing to start.
    bool setAside = false;
};

/// Reads the command line on top of the data folder's `options.txt`. Throws on anything it does not know.
Options readOptions(const QStringList& arguments);

} // namespace velmora::server
