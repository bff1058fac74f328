#pragma once

#include "ane/social_network.h"

namespace velmora::shell {

class Shell;

/// Sets the social network up, follows its app invites and asks for the publish permission.
class SocialBridge {
public:
    explicit SocialBridge(Shell& shell) : shell_(shell) {}

    /// The start-up step; it goes on into the phone step.
    void proceedSocialNetwork();
    void postimgforpermissions();
    void requestPublishActions();

private:
    void onFacebookSighupEvent(const QString& invite);
    void notePublishPermission();

    Shell& shell_;
    Owner listening_;
};

} // namespace velmora::shell
