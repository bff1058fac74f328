#pragma once

#include "model/students.h"

#include <QDateTime>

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

/// Whether the device may use the phone's accounts. The first device to sign in may; any other needs a code.
bool admitDevice(Database& database, qint64 phone, const QString& device);
/// A new four-digit code for the device, in place of any earlier one. Only its digest is stored.
QString issueCode(Database& database, qint64 phone, const QString& device, const QDateTime& now);
/// Uses up one try. The right code admits the device, once.
bool confirmCode(Database& database, qint64 phone, const QString& device, const QString& code, const QDateTime& now);

} // namespace velmora::server
