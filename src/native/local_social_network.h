#pragma once

#include "ane/social_network.h"

namespace velmora::native {

class Desk;

/// The social network as far as it goes without one: invites come from `--link`, and posts go to the outbox, so
/// publishing is always allowed. There is nothing to log in to.
class LocalSocialNetwork final : public SocialNetwork {
public:
    explicit LocalSocialNetwork(Desk& desk) : desk_(desk) {}

    bool isSupported() const override { return true; }
    void setUp(const QString& appId, const QString& option) override;

    bool isAuthenticated() const override { return false; }
    void logIn(const QString&) override { later(Event::LoginFailed); }
    void logOut() override { later(Event::LoggedOut); }
    QString accessToken() const override { return {}; }
    QDateTime accessTokenExpiry() const override { return {}; }

    bool isGranted(const QString& permission) const override { return granted_.contains(permission); }
    void requestReadPermissions(const QString&) override { later(Event::ReadPermissionsFailed); }
    void requestPublishPermissions(const QString& permissions) override;

    void graphRequest(Owner& owner, const QString&, const QString&, const QString&, Answer answer) override;
    void showGameRequest(Owner& owner, const QString&, const QString&, const QString&, Answer answer) override;
    void postPhoto(Owner& owner, const QString& caption, const QImage& picture, Answer answer) override;
    void shareMessageWithPicture(const QString&, const QString& message, bool, const QImage& picture, QSize) override;

private:
    void later(Event event);

    Desk& desk_;
    QStringList granted_;
    bool inviteDelivered_ = false;
};

} // namespace velmora::native
