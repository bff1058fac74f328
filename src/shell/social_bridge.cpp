/*
 * Sets up the social network during start-up, turns an app invite into the matching sign-up path
 * and records the publish permission. Set-up attaches its listeners, starts the network and then
 * hands control to the phone step of SignIn. Invites leave their kind and referral text in keys,
 * which that step and the sign-in request read.
 */
#include "shell/social_bridge.h"

#include "ane/native_side.h"
#include "platform/settings.h"
#include "shell/rules/markers.h"
#include "shell/shell.h"

namespace velmora::shell {
namespace {

constexpr const char* publishPermission = "publish_actions";

QString signUpAddress(const QString& inviteText) {
    return inviteAddress(settings().teacherSignUpPage(), inviteText, key::udevice_id());
}

} // namespace

void SocialBridge::proceedSocialNetwork() {
    Tracking& tracking = shell_.tracking;
    shell_.loading.setStatus("Checking for Facebook support..");
    tracking.fbtrack("check_fb_support");
    SocialNetwork* network = nativeSide().socialNetwork();
    if (!network)
        return tracking.fbtrack("gv_not_support");
    tracking.fbtrack("gv_support");
    // Set before the support check, so on an unsupported network postimgforpermissions goes
    // straight to the permission request and does not repeat the set-up.
    key::socialnetCreated = true;

    if (!network->isSupported()) {
        tracking.fbtrack("fb_not_support");
        shell_.loading.setBusy(false);
        return shell_.loading.setStatus("Please login with facebook to continue!");
    }
    tracking.fbtrack("fb_support");
    // Drops the listeners of an earlier run; otherwise a second set-up would handle each invite
    // twice.
    listening_.restart();
    // Listening starts before setUp, so an invite reported during setUp is caught, and its
    // fromfbisteacher is in place when checkUserInfoOffline reads it.
    network->inviteOpened.listen(listening_, [this](const QString& invite) { onFacebookSighupEvent(invite); });
    network->events.listen(listening_, [this](SocialNetwork::Event) { notePublishPermission(); });
    network->setUp(key::APP_ID(), "");
    shell_.signIn.checkUserInfoOffline();
}

void SocialBridge::onFacebookSighupEvent(const QString& invite) {
    const auto teacher = textAtMarker(invite, "user=newteacher", 15);
    const auto student = textAtMarker(invite, "user=student", 13);
    const auto expert = textAtMarker(invite, "user=expert", 12);
    key::fromfb = true;
    // All three flags are rewritten for each invite, so the kind of an earlier one does not
    // linger.
    key::fromfbisteacher = teacher.has_value();
    key::fromfbisstudent = student.has_value();
    key::fromfbisexpert = expert.has_value();

    if (teacher) {
        shell_.namengendermc.jumpTo(1);
        shell_.onClick_teacher_signup(signUpAddress(*teacher));
    }
    if (student) {
        key::fb_referstr = *student;
        shell_.namengendermc.playFrom(2);
    }
    // The three checks do not exclude one another: with both a student and an expert marker,
    // fb_referstr ends up with the expert's text. That text is kept even when the phone is no new
    // sign-up and no form opens.
    if (expert) {
        key::fb_referstr = *expert;
        if (shell_.isnewsignup) {
            shell_.namengendermc.jumpTo(1);
            shell_.onClick_expert_signup(signUpAddress(*expert));
        }
    }
}

void SocialBridge::postimgforpermissions() {
    key::socialnetCreated() ? requestPublishActions() : proceedSocialNetwork();
}

void SocialBridge::requestPublishActions() {
    SocialNetwork* network = nativeSide().socialNetwork();
    // A permission already granted is noted at once, because without a request no event need
    // follow to note it.
    if (network && !network->isGranted(publishPermission))
        network->requestPublishPermissions(publishPermission);
    else if (network)
        notePublishPermission();
}

// Needs an existing network, which both callers ensure. It runs on any event, so it asks for the
// permission itself instead of trusting the kind of event.
void SocialBridge::notePublishPermission() {
    if (nativeSide().socialNetwork()->isGranted(publishPermission))
        key::publish_actions = "Approved";
}

} // namespace velmora::shell
