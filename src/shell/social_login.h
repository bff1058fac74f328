#pragma once

#include "ane/social_network.h"
#include "contracts/debug_log.h"

namespace velmora::shell {

class Shell;

/// Logging in to the social network, with its profile, friends and posts. The app does not start it.
class SocialLogin {
public:
    SocialLogin(Shell& shell, SocialNetwork& network) : shell_(shell), network_(network) {}

    void initlisteners();
    void loginFacebook();
    void logoutFacebook();
    void getMeFacebook();
    void getFacebookToken();
    void getMyRequiredInfo();
    void requestNewReadPermissions();
    void showFriends();
    void getFriendsFacebook();
    void onClickInvite();
    void issueGameRequest(const QString& recipientIds);
    void postPhotoToFacebook(const QImage& picture);

private:
    void onFacebookEvent(SocialNetwork::Event event);
    void onPermissionsUpdated();
    void offerLogin(const QString& event);
    SocialNetwork::Answer logged(const QString& what);

    Shell& shell_;
    SocialNetwork& network_;
    QDateTime tokenExpiry_;
    DebugLog pnlog;
    Owner life_;
};

} // namespace velmora::shell
