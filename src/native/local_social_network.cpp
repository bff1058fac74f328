/*
 * Answers the app's social network calls locally. Events and answers are put off with a zero delay
 * instead of being given inside the call; posts go to the outbox, while graph and game requests
 * are answered as failed.
 */
#include "native/local_social_network.h"

#include "native/desk.h"
#include "native/outbox.h"
#include "platform/device/device.h"

namespace velmora::native {
namespace {

// Success is an empty JSON object, failure is nullopt.
void answerLater(Owner& owner, const SocialNetwork::Answer& answer, bool succeeded) {
    owner.after(0, [=] { answer(succeeded ? std::optional(QJsonObject()) : std::nullopt); });
}

} // namespace

void LocalSocialNetwork::setUp(const QString&, const QString&) {
    const QString link = device().link;
    const bool isInvite = link.contains("user=newteacher") || link.contains("user=expert");
    // The exchange is reached only with an invite link, so another link leaves the flag alone, and
    // a second setUp() does not deliver the invite again.
    if (!isInvite || std::exchange(inviteDelivered_, true))
        return;
    inviteOpened(link);
    later(Event::AppInviteOpened);
}

void LocalSocialNetwork::later(Event event) {
    desk_.life().after(0, [this, event] { events(event); });
}

void LocalSocialNetwork::requestPublishPermissions(const QString& permissions) {
    granted_ += permissions.split(',');
    later(Event::PublishPermissionsUpdated);
}

void LocalSocialNetwork::graphRequest(Owner& owner, const QString&, const QString&, const QString&, Answer answer) {
    answerLater(owner, answer, false);
}

void LocalSocialNetwork::showGameRequest(Owner& owner, const QString&, const QString&, const QString&, Answer answer) {
    answerLater(owner, answer, false);
}

void LocalSocialNetwork::postPhoto(Owner& owner, const QString& caption, const QImage& picture, Answer answer) {
    // The parcel is written at once; only the answer waits.
    answerLater(owner, answer, putInOutbox(desk_, {"social", caption, picture}));
}

void LocalSocialNetwork::shareMessageWithPicture(const QString&, const QString& message, bool, const QImage& picture,
                                                 QSize) {
    putInOutbox(desk_, {"social", message, picture});
}

} // namespace velmora::native
