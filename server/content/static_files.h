#pragma once

#include "http/reply.h"

#include <QHash>

namespace velmora::server {

inline constexpr auto sharePicturePath = "share/tiger.svg";
/// The picture of a student who has none of their own, which the app asks for by this name.
inline constexpr auto defaultProfilePicturePath = "profilepic_dummy.jpg";

/// The path under the base path at which a gift's or a gift category's picture is served.
QString storePicturePath(const QString& picture);

/// The files under the base path: what the build made, the pictures that the lists name, and the uploads.
class StaticFiles {
public:
    StaticFiles(const QString& installation, QString uploads);

    Reply serve(const QString& path) const;

private:
    QString served_;
    QString pictures_;
    QString uploads_;
    QHash<QString, QString> pictureAt_;
};

} // namespace velmora::server
