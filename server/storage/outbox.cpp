/*
 * Writes each message to a JSON file of its own, named by UTC time, a running count and the kind.
 */
#include "storage/outbox.h"

#include "storage/files.h"

#include <QDateTime>
#include <QJsonDocument>

namespace velmora::server {

void Outbox::send(const QString& kind, const QJsonObject& message) {
    const QString time = QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    // Padded so that text sorts as numbers do: 000009 comes before 000010.
    const QString serial = QString::number(++sent_).rightJustified(6, '0');
    writeWhole(QString("%1/%2-%3-%4.json").arg(folder_, time, serial, kind), QJsonDocument(message).toJson());
}

} // namespace velmora::server
