#include "model/devices.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace velmora::server {
namespace {

constexpr int codeLifetimeInSeconds = 10 * 60;
constexpr int triesPerCode = 5;
/// Each new code brings five tries, so the phone counts the wrong ones of all its codes and devices together.
constexpr int wrongCodesPerPhone = 10;
constexpr int keyWords = 8;

QString digestOf(const QString& code, const QString& salt) {
    return QMessageAuthenticationCode::hash(code.toUtf8(), salt.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QString digestOf(const QByteArray& key) {
    return QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
}

QByteArray randomKey() {
    std::array<quint32, keyWords> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

/// The app names itself by 128 random bits. A name that could be guessed earns nothing without a code.
bool isRandomId(const QString& device) {
    static const QRegularExpression randomId(R"(\A[0-9a-f]{32}\z)");
    return randomId.match(device).hasMatch();
}

Admission admit(Database& database, qint64 phone, const QString& device, qint64 key, const QDateTime& now) {
    Admission admission{.admitted = true};
    if (key == 0) {
        // A device holds one key: a new one retires any that it was given before.
        database.run("DELETE FROM device_keys WHERE device = ?", {device});
        admission.newKey = randomKey();
        key = database.insert("INSERT INTO device_keys (digest, device, issued) VALUES (?, ?, ?)",
                              {digestOf(admission.newKey), device, now.toSecsSinceEpoch()});
    }
    database.run("INSERT OR IGNORE INTO key_phones (key, phone) VALUES (?, ?)", {key, phone});
    database.run("INSERT INTO devices (phone, device, keyed) VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET keyed = 1",
                 {phone, device});
    return admission;
}

} // namespace

qint64 keyOf(Database& database, const QByteArray& key) {
    return key.isEmpty() ? 0 : database.number("SELECT id FROM device_keys WHERE digest = ?", {digestOf(key)});
}

bool mayReach(Database& database, qint64 key, const Student& student) {
    return key != 0 && database
                           .row("SELECT 1 FROM key_phones WHERE key = ?1 AND phone IN"
                                " (?2, (SELECT phone FROM students WHERE id = ?3 AND role = 'Teacher'))",
                                {key, student.phone, student.teacher})
                           .has_value();
}

Admission admitDevice(Database& database, qint64 phone, const QString& device, qint64 key, const QDateTime& now) {
    if (key != 0 && database.row("SELECT 1 FROM key_phones WHERE key = ? AND phone = ?", {key, phone}))
        return {.admitted = true};
    const bool isFirst = !database.row("SELECT 1 FROM devices WHERE phone = ? LIMIT 1", {phone});
    const bool trustedBefore =
        isRandomId(device) &&
        database.row("SELECT 1 FROM devices WHERE phone = ? AND device = ? AND keyed = 0", {phone, device});
    return isFirst || trustedBefore ? admit(database, phone, device, key, now) : Admission{};
}

QString issueCode(Database& database, qint64 phone, const QString& device, const QDateTime& now) {
    QString code = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
    // A device waits for one code at a time, so that the code alone tells which phone it is for.
    database.run("DELETE FROM codes WHERE device = ?", {device});
    database.run("INSERT INTO codes (phone, device, salt, digest, expires) VALUES (?, ?, ?, ?, ?)",
                 {phone, device, salt, digestOf(code, salt), now.toSecsSinceEpoch() + codeLifetimeInSeconds});
    return code;
}

Admission confirmCode(Database& database, std::optional<qint64> phone, const QString& device, const QString& code,
                      qint64 key, const QDateTime& now) {
    const qint64 since = now.toSecsSinceEpoch() - codeLifetimeInSeconds;
    database.run("DELETE FROM wrong_codes WHERE tried <= ?", {since});
    const auto issued =
        database.row("UPDATE codes SET tries = tries + 1"
                     " WHERE device = ?1 AND (?2 IS NULL OR phone = ?2) AND expires > ?3 AND tries < ?4"
                     " RETURNING phone, salt, digest",
                     {device, phone ? QVariant(*phone) : QVariant(), now.toSecsSinceEpoch(), triesPerCode});
    if (!issued)
        return {};
    const qint64 codePhone = issued->number("phone");
    if (database.number("SELECT count(*) FROM wrong_codes WHERE phone = ?", {codePhone}) >= wrongCodesPerPhone)
        return {};
    if (digestOf(code, issued->text("salt")) != issued->text("digest")) {
        database.run("INSERT INTO wrong_codes (phone, tried) VALUES (?, ?)", {codePhone, now.toSecsSinceEpoch()});
        return {};
    }
    database.run("DELETE FROM codes WHERE phone = ? AND device = ?", {codePhone, device});
    return admit(database, codePhone, device, key, now);
}

} // namespace velmora::server
