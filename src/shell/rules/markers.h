#pragma once

#include "platform/fields.h"

#include <optional>

// Reading what comes from outside: install referrers, links, app invites and phone numbers.
namespace velmora::shell {

/// Ten digits, as a stored or handed-over number may be.
bool isPhoneNumber(const QString& text);
/// A number that a user types in as theirs: ten digits, and no leading 0, which no mobile number has.
bool isMobileNumber(const QString& text);

/// The text from `offset` characters after the start of a marker; empty past the end, nothing without the marker.
std::optional<QString> textAtMarker(const QString& text, const QString& marker, int offset);

/// One "-"-separated field of that text; nothing when it has no such field.
std::optional<QString> fieldAtMarker(const QString& text, const QString& marker, int offset, int field);

/// The sign-up page with an invite's pairs and the device id. The invite can neither leave the query nor set the id.
QString inviteAddress(const QString& page, const QString& inviteText, const QString& deviceId);

} // namespace velmora::shell
