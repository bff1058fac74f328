#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora::server {

/// What a server in the world would send on, kept as JSON files that sort by age.
class Outbox {
public:
    explicit Outbox(QString folder) : folder_(std::move(folder)) {}

    void send(const QString& kind, const QJsonObject& message);

private:
    QString folder_;
    int sent_ = 0;
};

} // namespace velmora::server
