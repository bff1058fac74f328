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

Admission admit(Database& database, qint64 phone, const QString& device, qint64 key, const QDateTime& now,
                qint64 signedUp = 0) {
    Admission admission{.admitted = true};
    if (key == 0) {
        // A device holds one key: a new one retires those it was given before that open nothing but this phone, which
        // it has just shown to be its own. A key that opens another phone too stays, since a device id alone is no
        // proof of that phone, and nobody is locked out by one who has only learnt the id.
        database.run("DELETE FROM device_keys WHERE device = ?1 AND NOT EXISTS"
                     " (SELECT 1 FROM key_phones WHERE key = device_keys.id AND phone != ?2)",
                     {device, phone});
        admission.newKey = randomKey();
        key = database.insert(
            "INSERT INTO device_keys (digest, device, issued, shown, signed_up) VALUES (?, ?, ?, 0, nullif(?, 0))",
            {digestOf(admission.newKey), device, now.toSecsSinceEpoch(), signedUp});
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

bool opensPhone(Database& database, qint64 key, qint64 phone) {
    return key != 0 && database.row("SELECT 1 FROM key_phones WHERE key = ? AND phone = ?", {key, phone});
}

bool noteShown(Database& database, qint64 key) {
    return key != 0 && database.row("UPDATE device_keys SET shown = 1 WHERE id = ? AND shown = 0 RETURNING id", {key});
}

Admission admitDevice(Database& database, qint64 phone, const QString& device, qint64 key, const QDateTime& now) {
    if (opensPhone(database, key, phone))
        return {.admitted = true};
    const bool trustedBefore =
        isRandomId(device) &&
        database.row("SELECT 1 FROM devices WHERE phone = ? AND device = ? AND keyed = 0", {phone, device});
    return trustedBefore ? admit(database, phone, device, key, now) : Admission{};
}

Admission admitFirstDevice(Database& database, qint64 phone, const QString& device, qint64 key, qint64 account,
                           const QDateTime& now) {
    return admit(database, phone, device, key, now, account);
}

std::optional<qint64> unfinishedSignUp(Database& database, qint64 phone, const QString& device, qint64 key,
                                       bool firstShowing, const QDateTime& now) {
    if (key != 0 ? !firstShowing : !isRandomId(device))
        return std::nullopt;
    // The sign-up's reply was lost on the way, or is still on its way while the device asks again.
    const auto made = database.row("SELECT signed_up FROM device_keys JOIN students ON students.id = signed_up"
                                   " WHERE (?1 = 0 OR device_keys.id = ?1) AND device = ?2 AND shown = (?1 != 0)"
                                   " AND students.phone = ?3 AND issued > ?4 ORDER BY device_keys.id DESC LIMIT 1",
                                   {key, device, phone, now.toSecsSinceEpoch() - codeLifetimeInSeconds});
    return made ? std::optional(made->number("signed_up")) : std::nullopt;
}

std::optional<QString> issueCode(Database& database, qint64 phone, const QString& device, const QDateTime& now) {
    database.run("DELETE FROM codes_sent WHERE sent <= ?", {now.toSecsSinceEpoch() - codeLifetimeInSeconds});
    if (database.number("SELECT count(*) FROM codes_sent WHERE phone = ?", {phone}) >= codesPerPhone)
        return std::nullopt;
    database.run("INSERT INTO codes_sent (phone, sent) VALUES (?, ?)", {phone, now.toSecsSinceEpoch()});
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
