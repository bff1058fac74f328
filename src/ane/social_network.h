#pragma once

#include "platform/clock/signal.h"

#include <QImage>
#include <QJsonObject>

namespace velmora {

/// The social-network extension.
class SocialNetwork {
public:
    enum class Event {
        LoggedIn,
        LoggedOut,
        LoginCancelled,
        LoginFailed,
        ReadPermissionsUpdated,
        PublishPermissionsUpdated,
        ReadPermissionsFailed,
        PublishPermissionsFailed,
        PermissionsRefreshed,
        PermissionsRefreshFailed,
        AppInviteOpened,
    };
    /// Gets the network's answer, or nothing when the request failed or was cancelled.
    using Answer = std::function<void(const std::optional<QJsonObject>&)>;

    virtual ~SocialNetwork() = default;

    virtual bool isSupported() const = 0;
    /// Also delivers the invite that the app was opened with, if any, to those who listen by then.
    virtual void setUp(const QString& appId, const QString& option) = 0;

    virtual bool isAuthenticated() const = 0;
    virtual void logIn(const QString& readPermissions) = 0;
    virtual void logOut() = 0;
    virtual QString accessToken() const = 0;
    virtual QDateTime accessTokenExpiry() const = 0;

    virtual bool isGranted(const QString& permission) const = 0;
    virtual void requestReadPermissions(const QString& permissions) = 0;
    virtual void requestPublishPermissions(const QString& permissions) = 0;

    virtual void graphRequest(Owner& owner, const QString& path, const QString& method, const QString& fields,
                              Answer answer) = 0;
    virtual void showGameRequest(Owner& owner, const QString& message, const QString& title, const QString& recipients,
                                 Answer answer) = 0;
    virtual void postPhoto(Owner& owner, const QString& caption, const QImage& picture, Answer answer) = 0;
    virtual void shareMessageWithPicture(const QString& subject, const QString& message, bool asLink,
                                         const QImage& picture, QSize size) = 0;

    Signal<Event> events;
    /// The invite's link text.
    Signal<QString> inviteOpened;
};

} // namespace velmora
