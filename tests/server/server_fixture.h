#pragma once

#include "service.h"
#include "support/printing.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace velmora::server {

using testing::ElementsAre;
using Pairs = std::vector<std::pair<QString, QVariant>>;

/// The service on a fresh data folder and a clock that the test moves, without the network in between.
class ServerTest : public testing::Test {
protected:
    static constexpr int evenAndOdd = 642;
    static constexpr int clockAngles = 683;
    static inline const QByteArray jpeg = "\xFF\xD8\xFF\xE0 picture \xFF\xD9";

    ServerTest() { restart(); }

    void restart(Options options = {}, const QString& installation = BUILD_FOLDER);
    Reply send(const QString& path, const Pairs& query = {}, const QByteArray& picture = {});
    /// Asks as the device that the pairs' `device_id` names, or else as `device`, showing the key it was given and
    /// `saveId`.
    Reply answer(Request request, const Pairs& pairs);
    QString post(const QString& endpoint, const Pairs& pairs);
    QStringList ask(const QString& endpoint, const Pairs& pairs, const QString& separator = "-$-");
    bool accepts(const QString& endpoint, const Pairs& pairs) { return post(endpoint, pairs).startsWith("success"); }
    QJsonObject native(const QString& name, const Pairs& pairs);

    QStringList signIn(const QString& phone, const QString& device = "home", Pairs more = {});
    /// A new account on a phone of its own; returns its id.
    QString signUp(const QString& name = "Asha", const QString& state = {}, const QString& city = {});
    QStringList scoreRecord(const QString& student, int topic = evenAndOdd);
    /// Clears the levels up to this one, one after the other as play does.
    void finishLevel(const QString& student, int level, int topic = evenAndOdd);
    void saveScore(const QString& student, int score, int topic = evenAndOdd);

    /// The messages of one kind, oldest first.
    std::vector<QJsonObject> outbox(const QString& kind) const;
    Rows stored(const std::string& sql) const;
    /// All that the server keeps: every table, and the files of the outbox and the uploads with their contents.
    QString everything() const;

    QTemporaryDir data;
    QDateTime now{QDate(2026, 3, 4), QTime(10, 0)};
    std::optional<Service> service;
    QString device = "home";
    /// The id that each request shows as a save's, as the app's kept saves do; none while it is empty.
    QByteArray saveId;
    /// When the app says it made that save; sent only with an id.
    QDateTime saveMade;
    /// The key that the server gave each device.
    std::map<QString, QByteArray> keys;

private:
    qint64 lastPhone_ = 9'000'000'000;
};

/// The entries at these positions.
QStringList at(const QStringList& fields, std::initializer_list<int> positions);

} // namespace velmora::server
