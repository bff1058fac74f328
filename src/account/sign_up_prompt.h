#pragma once

#include "platform/device/page_bridge.h"
#include "ui/kit.h"

namespace velmora {

/// What the page answered to a sign-up: the student's id and picture, or nothing when it is no sign-up.
struct SignUpAnswer {
    QString studentId;
    QString picture;
    bool isSignUp() const { return !studentId.isEmpty(); }
};

SignUpAnswer readSignUpAnswer(const QString& text);

/// A short fade that closes the screen holding it, played from state 1.
class ovmc_108 : public Clip {
public:
    ovmc_108();
};

/// Asks a student who is not signed in to sign up before the certificate is made. It opens on state 2 and waits for
/// the page on state 3.
class signupmc_834 : public Clip {
public:
    signupmc_834();

private:
    void build(Layer& layer);
    void later();
    void signUp();
    void answered(const QString& text);

    Ref<Layer> asking_;
    Ref<Layer> waiting_;
};

} // namespace velmora
