#pragma once

#include "model/students.h"

#include <QDateTime>

namespace velmora::server {

/// The key that a request showed: 0 when it showed none, or one that the server does not hold (any more).
qint64 keyOf(Database& database, const QByteArray& key);

/// Whether the holder of the key may act for the student: an account on one of the key's phones, or a student of a
/// teacher who has one.
bool mayReach(Database& database, qint64 key, const Student& student);

/// Whether the key opens the phone itself: what belongs to the number (its diamonds, its payout number, its
/// redemptions and its accounts) is the family's, and a teacher reaches none of it through her students.
bool opensPhone(Database& database, qint64 key, qint64 phone);

/// Notes that the key has been shown. True when this is the first request to show it.
bool noteShown(Database& database, qint64 key);

struct Admission {
    bool admitted = false;
    /// A key made for the device just now, to be handed to it once; empty when it keeps the one it showed.
    QByteArray newKey;
};

/// Whether the device may use the accounts that the phone holds: with a key that opens them already, or, once, as a
/// device that the phone trusted before keys were given. Admitted, the key opens the phone.
Admission admitDevice(Database& database, qint64 phone, const QString& device, qint64 key, const QDateTime& now);

/// Admits the device as the first of a phone that held no account until it made one there just now, so that the one
/// who made it reaches it. A new key remembers the `account` that a sign-in made, if any, until the device shows it.
Admission admitFirstDevice(Database& database, qint64 phone, const QString& device, qint64 key, qint64 account,
                           const QDateTime& now);

/// The account that this device's sign-in made on the phone a moment ago, if the device has not been seen to take in
/// the reply that gave it its key: it shows that key now for the first time, or shows none and the key is still
/// unused. Such a sign-in is still the sign-up; with no key shown, a new key retires the unused one.
std::optional<qint64> unfinishedSignUp(Database& database, qint64 phone, const QString& device, qint64 key,
                                       bool firstShowing, const QDateTime& now);

/// How many codes one number is sent at most in ten minutes, whoever asks for them.
inline constexpr int codesPerPhone = 3;

/// A new four-digit code for the device, in place of any earlier one; none once the phone has been sent its few codes
/// of the last ten minutes, and then an earlier code still holds. Only its digest is stored.
std::optional<QString> issueCode(Database& database, qint64 phone, const QString& device, const QDateTime& now);

/// Uses up one try of the device's code, for the phone if one is given. The right code admits the device to its phone
/// once, and the key opens that phone.
Admission confirmCode(Database& database, std::optional<qint64> phone, const QString& device, const QString& code,
                      qint64 key, const QDateTime& now);

} // namespace velmora::server
