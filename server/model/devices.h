#pragma once

#include "model/students.h"

#include <QDateTime>

namespace velmora::server {

/// The key that a request showed: 0 when it showed none, or one that the server does not hold (any more).
qint64 keyOf(Database& database, const QByteArray& key);

/// Whether the holder of the key may act for the student: an account on one of the key's phones, or a student of a
/// teacher who has one.
bool mayReach(Database& database, qint64 key, const Student& student);

struct Admission {
    bool admitted = false;
    /// A key made for the device just now, to be handed to it once; empty when it keeps the one it showed.
    QByteArray newKey;
};

/// Whether the device may use the phone's accounts: with a key that opens them already; as the first device of the
/// phone; or, once, as a device that the phone trusted before keys were given. Admitted, the key opens the phone.
Admission admitDevice(Database& database, qint64 phone, const QString& device, qint64 key, const QDateTime& now);

/// A new four-digit code for the device, in place of any earlier one. Only its digest is stored.
QString issueCode(Database& database, qint64 phone, const QString& device, const QDateTime& now);

/// Uses up one try of the device's code, for the phone if one is given. The right code admits the device to its phone
/// once, and the key opens that phone.
Admission confirmCode(Database& database, std::optional<qint64> phone, const QString& device, const QString& code,
                      qint64 key, const QDateTime& now);

} // namespace velmora::server
