#pragma once

#include "platform/fields.h"

// The user record, and the account lists that it fills when the phone holds several accounts.
namespace velmora::shell {

inline constexpr const char* wideSeparator = "-$^$-";

/// Whether it is a "success" with all its fields, a whole count, and lists as long as that count.
bool isSoundUserRecord(const Fields& record);

/// With one account it fills the single keys; with several, the phone's keys and the account lists. Coins and
/// diamonds are taken as the server will hold them once the saves that wait for it are in.
void storeUserRecord(const Fields& record);

/// Puts a practised account in force, its coins and diamonds as for the user record; the signed-in user keeps their
/// role and teacher id.
/// False, with nothing stored, for a refusal or a record cut short.
bool storePractisedRecord(const Fields& record);

void clearAccountLists();
/// Copies an account's row of the lists into the single keys.
void useAccountRow(int index);
/// Writes what the account in force has won or changed back to its row, if it has one.
void keepAccountRow();

} // namespace velmora::shell
