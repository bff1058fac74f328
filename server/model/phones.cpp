/*
 * Looks up and creates the phone rows that accounts share, including the diamond balance that
 * belongs to the number and not to one student.
 */
#include "model/phones.h"

namespace velmora::server {

Phone loadPhone(Database& database, qint64 id) {
    // The id must exist: `value()` throws when there is no such row.
    const Row row = database.row("SELECT * FROM phones WHERE id = ?", {id}).value();
    return {id, row.text("number"), row.text("payout_number"), row.number("diamonds")};
}

qint64 ensurePhone(Database& database, const QString& number) {
    const qint64 known = database.number("SELECT id FROM phones WHERE number = ?", {number});
    // An empty number is stored as NULL, which the lookup above cannot match, so students without
    // a number never end up sharing one phone and its diamonds.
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

} // namespace velmora::server
