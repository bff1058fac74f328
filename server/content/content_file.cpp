/*
 * Reads a JSON list from the program's Qt resources and throws when there is none.
 */
#include "content/content_file.h"

#include <QFile>
#include <QJsonDocument>
#include <stdexcept>

namespace velmora::server {

QJsonArray contentFile(const QString& name) {
    QFile file(":/server/content/" + name + ".json");
    // A file that does not open is parsed as empty bytes, so it ends in the same exception as
    // malformed JSON.
    const auto document = QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    if (!document.isArray())
        throw std::runtime_error("content/" + name.toStdString() + ".json is not a JSON list.");
    return document.array();
}

} // namespace velmora::server
