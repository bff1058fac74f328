#pragma once

#include "platform/clock/owner.h"

namespace velmora::shell {

class Shell;

/// Keeps the phone number and teacher id of a "vxt-" marker. A marker without a usable number is ignored.
void useReferral(const std::optional<QString>& number, const std::optional<QString>& teacherId);

/// Acts on the markers of the install referrer and of links that open the app.
class Links {
public:
    explicit Links(Shell& shell) : shell_(shell) {}

    void readInstallReferrer();
    void onInvoke(const QString& link);

private:
    void getExpertPhoneNumber();

    Shell& shell_;
    Owner lookUp_;
};

} // namespace velmora::shell
