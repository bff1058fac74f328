#pragma once

#include "model/students.h"

namespace velmora::server {

/// What the accounts under one number share. The number is empty for a student whom a teacher added without one.
struct Phone {
    qint64 id;
    QString number;
    QString payoutNumber;
    qint64 diamonds;
};

Phone loadPhone(Database& database, qint64 id);
/// The id of the phone with this number, which is added when it is new. An empty number is always new.
qint64 ensurePhone(Database& database, const QString& number);
qint64 countAccounts(Database& database, qint64 phone);
/// Where certificates are sent: the number given for that, or else the sign-in number.
QString messengerNumberOf(Database& database, const Student& student);
/// Returns the new balance.
qint64 addDiamonds(Database& database, qint64 phone, qint64 diamonds);

} // namespace velmora::server
