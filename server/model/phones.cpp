#include "model/phones.h"

#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace velmora::server {
namespace {

constexpr int codeLifetimeInSeconds = 10 * 60;
constexpr int triesPerCode = 5;

QString digestOf(const QString& code, const QString& salt) {
    return QMessageAuthenticationCode::hash(code.toUtf8(), salt.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void trustDevice(Database& database, qint64 phone, const QString& device) {
    database.run("INSERT OR IGNORE INTO devices (phone, device) VALUES (?, ?)", {phone, device});
}

} // namespace

Phone loadPhone(Database& database, qint64 id) {
    const Row row = database.row("SELECT * FROM phones WHERE id = ?", {id}).value();
    return {id, row.text("number"), row.text("payout_number"), row.number("diamonds")};
}

qint64 ensurePhone(Database& database, const QString& number) {
    const qint64 known = database.number("SELECT id FROM phones WHERE number = ?", {number});
    return known != 0 ? known : database.insert("INSERT INTO phones (number) VALUES (nullif(?, ''))", {number});
}

qint64 countAccounts(Database& database, qint64 phone) {
    return database.number("SELECT count(*) FROM students WHERE phone = ?", {phone});
}

QString messengerNumberOf(Database& database, const Student& student) {
    return student.messengerNumber.isEmpty() ? loadPhone(database, student.phone).number : student.messengerNumber;
}

qint64 addDiamonds(Database& database, qint64 phone, qint64 diamonds) {
    database.run("UPDATE phones SET diamonds = diamonds + ? WHERE id = ?", {diamonds, phone});
    return loadPhone(database, phone).diamonds;
}

bool admitDevice(Database& database, qint64 phone, const QString& device) {
    if (!database.row("SELECT 1 FROM devices WHERE phone = ? LIMIT 1", {phone}))
        trustDevice(database, phone, device);
    return database.row("SELECT 1 FROM devices WHERE phone = ? AND device = ?", {phone, device}).has_value();
}

QString issueCode(Database& database, qint64 phone, const QString& device, const QDateTime& now) {
    QString code = QString::number(QRandomGenerator::system()->bounded(1000, 10000));
    const QString salt = QString::number(QRandomGenerator::system()->generate64(), 16);
    database.run("INSERT OR REPLACE INTO codes (phone, device, salt, digest, expires) VALUES (?, ?, ?, ?, ?)",
                 {phone, device, salt, digestOf(code, salt), now.toSecsSinceEpoch() + codeLifetimeInSeconds});
    return code;
}

bool confirmCode(Database& database, qint64 phone, const QString& device, const QString& code, const QDateTime& now) {
    const auto issued = database.row("UPDATE codes SET tries = tries + 1"
                                     " WHERE phone = ? AND device = ? AND expires > ? AND tries < ?"
                                     " RETURNING salt, digest",
                                     {phone, device, now.toSecsSinceEpoch(), triesPerCode});
    if (!issued || digestOf(code, issued->text("salt")) != issued->text("digest"))
        return false;
    database.run("DELETE FROM codes WHERE phone = ? AND device = ?", {phone, device});
    trustDevice(database, phone, device);
    return true;
}

} // namespace velmora::server
