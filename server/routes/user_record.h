#pragma once

#include "routes/call.h"

namespace velmora::server {

/// What one sign-in adds to the stored state.
struct SignIn {
    qint64 createdAccount = 0;
    /// False for a teacher who asks for her student's record: the number's diamonds are the family's.
    bool ownPhone = true;
};

/// The user record of accounts that share a phone: a list for each account's field, one value for each of the phone's.
Reply userRecord(const Call& call, const char* fieldSeparator, const std::vector<Student>& accounts,
                 SignIn signIn = {});

/// The record for a device that must give the phone's code first: the server's settings, the number as it was
/// given, no account, and the request for the code.
Reply recordBeforeCode(const Call& call, const QString& number);

} // namespace velmora::server
