#pragma once

#include "routes/call.h"

namespace velmora::server {

/// What one sign-in adds to the stored state.
struct SignIn {
    qint64 createdAccount = 0;
    bool needsCode = false;
};

/// The user record of accounts that share a phone: a list for each account's field, one value for each of the phone's.
Reply userRecord(const Call& call, const char* fieldSeparator, const std::vector<Student>& accounts,
                 SignIn signIn = {});

} // namespace velmora::server
