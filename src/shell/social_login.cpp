/*
 * Drives login to the social network by its events and stores the resulting profile in shared
 * keys. initlisteners has to run first, since the handler that follows a login is attached there.
 * A login leads on to the profile request, while a logout, cancel or failure puts the login button
 * back. Requests for friends, posts and game requests only write their answers to a debug log.
 */
#include "shell/social_login.h"

#include "contracts/sharing.h"
#include "shell/shell.h"

#include <QJsonDocument>

namespace velmora::shell {
namespace {

constexpr const char* loginPermissions = "public_profile,email,user_friends";

/// Sends the post that waited for a permission, once.
void sendWaitingPost() {
    // Only "level" and "belt" name a waiting post. Another value, such as "user_photos", is left
    // in place for onPermissionsUpdated. Without social_posting the key also stays as it is, so a
    // later event tries again.
    const QString waiting = key::callpermissionsfrombase();
    if (!key::social_posting || (waiting != "level" && waiting != "belt"))
        return;
    // Cleared before posting, so an event raised by the post itself finds "no" and does not send
    // it twice.
    key::callpermissionsfrombase = "no";
    waiting == "level" ? key::social_posting->postlevelfinishimg() : key::social_posting->postbeltfinishimg();
}

} // namespace

void SocialLogin::initlisteners() {
    shell_.tracking.fbtrack("init_fb");
    shell_.loading.setStatus("Initialising Account!");
    // Ends the earlier listener, and with it the requests and login button tied to life_, so that
    // calling this again does not handle events twice.
    life_.restart();
    network_.events.listen(life_, [this](SocialNetwork::Event event) { onFacebookEvent(event); });
}

void SocialLogin::onFacebookEvent(SocialNetwork::Event event) {
    using enum SocialNetwork::Event;
    Tracking& tracking = shell_.tracking;
    // This part runs for every event, before its kind is looked at. The key is only ever set here;
    // a missing permission is tracked but does not take "yes" back.
    const bool photosGranted = network_.isGranted("user_photos");
    if (photosGranted)
        key::fbphotopermissionsgiven = "yes";
    tracking.fbtrack(photosGranted ? "ok_fb_permission" : "no_fb_permission");
    sendWaitingPost();

    switch (event) {
    case LoggedIn:
        tracking.fbtrack("fb_logged_in");
        shell_.loading.setStatus("Account authenticated..");
        key::fblogincomp = true;
        getMeFacebook();
        return shell_.loading.setBusy(true);
    case LoggedOut:
        return offerLogin("fb_logged_out");
    case LoginCancelled:
        return offerLogin("fb_log_canceled");
    case LoginFailed:
        return offerLogin("fb_log_failed");
    case ReadPermissionsFailed:
    case PublishPermissionsFailed:
        return tracking.fbtrack("fb_permission_failed");
    case ReadPermissionsUpdated:
    case PublishPermissionsUpdated:
        return onPermissionsUpdated();
    case PermissionsRefreshed:
        return tracking.fbtrack("fb_permission_refused");
    case PermissionsRefreshFailed:
    // Invites are followed by SocialBridge through inviteOpened, so nothing is done for them here.
    case AppInviteOpened:
        return;
    }
}

void SocialLogin::onPermissionsUpdated() {
    shell_.tracking.fbtrack("fb_permission_updated");
    shell_.tracking.fbtrack("fb_userid : " + key::fb_userid());
    // An empty id means that no profile has been stored yet, so the profile is fetched before
    // anything else.
    if (key::fb_userid().isEmpty())
        getMeFacebook();
    else if (key::callpermissionsfrombase() == "user_photos")
        key::fbphotopermissionsgiven = "yes";
}

void SocialLogin::offerLogin(const QString& event) {
    shell_.tracking.fbtrack(event);
    shell_.loading.setMessage("Click on Login!");
    // The guard ties the button's action to life_, like the listener and the requests.
    shell_.loading.offerLogin(life_.guard([this] { loginFacebook(); }));
}

void SocialLogin::loginFacebook() {
    shell_.loading.setBusy(true);
    shell_.loading.setMessage({});
    shell_.tracking.fbtrack(network_.isAuthenticated() ? "fb_login_auth" : "waiting_fb_login");
    onClickInvite();
}

void SocialLogin::logoutFacebook() {
    network_.logOut();
    shell_.jumpTo(1);
}

void SocialLogin::getMeFacebook() {
    shell_.tracking.fbtrack("get_me_fb");
    key::curstatusofloading = "retriveingaccountinfo";
    shell_.loading.setStatus("Retrieving account info..");
    network_.graphRequest(life_, "/me", "GET", "id, name, email, gender", [this](const std::optional<QJsonObject>& me) {
        // On failure the keys keep their earlier values and fbgetmecomp is not set.
        if (!me)
            return shell_.tracking.fbtrack("fb_profile_failed");
        shell_.tracking.fbtrack("fb_profile_loaded");
        key::fb_userid = me->value("id").toString();
        shell_.tracking.fbtrack("fb_userid : " + key::fb_userid());
        key::email = me->value("email").toString("none");
        // The whole name goes into first_name. An answer with id "7" and name "A B" but no email
        // or gender gives first_name "A B" and "none" for last_name, email and gender.
        key::first_name = me->value("name").toString();
        key::last_name = "none";
        key::gender = me->value("gender").toString("none");
        // Set last, so that code which sees it finds the profile keys already written.
        key::fbgetmecomp = true;
    });
}

// Takes a copy of the token and its expiry as they are now; after a new login it has to be called
// again.
void SocialLogin::getFacebookToken() {
    key::access_token = network_.accessToken();
    tokenExpiry_ = network_.accessTokenExpiry();
    key::fbtokencomp = "y";
}

void SocialLogin::getMyRequiredInfo() {
    network_.graphRequest(life_, "/me", "GET", "first_name, last_name, email, gender", logged("me"));
}

void SocialLogin::requestNewReadPermissions() {
    network_.requestReadPermissions("user_friends,email");
}

// When not logged in this only starts the login. The LoggedIn event then fetches the profile, not
// the friends, so the list needs a second call.
void SocialLogin::showFriends() {
    network_.isAuthenticated() ? getFriendsFacebook() : network_.logIn(loginPermissions);
}

void SocialLogin::getFriendsFacebook() {
    network_.graphRequest(life_, "/me/friends", "GET", "name, id", logged("friends"));
}

void SocialLogin::onClickInvite() {
    if (!network_.isAuthenticated())
        network_.logIn(loginPermissions);
}

void SocialLogin::issueGameRequest(const QString& recipientIds) {
    network_.showGameRequest(life_, "Message goes here...", "Title here", recipientIds, logged("game request"));
}

void SocialLogin::postPhotoToFacebook(const QImage& picture) {
    network_.postPhoto(life_, "Velmora", picture, logged("photo"));
}

// Builds an answer handler that logs one line, such as "friends : failed" when no answer came. It
// captures this, so it has to be passed along with life_, which ends with the object.
SocialNetwork::Answer SocialLogin::logged(const QString& what) {
    return [this, what](const std::optional<QJsonObject>& answer) {
        pnlog(what + " : " + (answer ? QJsonDocument(*answer).toJson(QJsonDocument::Compact) : "failed"));
    };
}

} // namespace velmora::shell
