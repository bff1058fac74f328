#pragma once

#include "registry/key.h"

namespace velmora {

/// The certificate shown after a won belt.
class BeltCertificate {
public:
    virtual ~BeltCertificate() = default;

    /// Fetches the student's details again, after the school form.
    virtual void getStudInfo() = 0;
    /// Goes on after a sign-up, by way of the details form if something is missing.
    virtual void checkvars() = 0;
    /// Closes the details form unsaved, and goes on with the details as they are.
    virtual void leaveDetails() = 0;
};

/// The screen on which the student's details are changed.
class ProfileEditor {
public:
    virtual ~ProfileEditor() = default;

    /// Fetches the student's details again, after the school form.
    virtual void getStudInfo() = 0;
};

/// The small picture of the student in the game menu.
class ProfileThumbnail {
public:
    virtual ~ProfileThumbnail() = default;

    virtual void loadpropic() = 0;
};

/// Posts progress to the social network through the server.
class SocialPosting {
public:
    virtual ~SocialPosting() = default;

    virtual void sharefblevelcompleted_air(const QString& kind, const QString& level, const QString& topicTitle,
                                           const QString& postcert, const QString& belt) = 0;
    virtual void postlevelfinishimg() = 0;
    virtual void postbeltfinishimg() = 0;
};

namespace key {
inline constexpr ServiceKey<BeltCertificate> certificatemc{"certificatemc"};
inline constexpr ServiceKey<ProfileEditor> editpromc{"editpromc"};
inline constexpr ServiceKey<ProfileThumbnail> propicmc{"propicmc"};
inline constexpr ServiceKey<SocialPosting> social_posting{"social_posting"};
} // namespace key

} // namespace velmora
