#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::server {

/// The folders of uploaded pictures, as they are addressed under the base path.
namespace album {
inline constexpr auto certificates = "opengraph/images/certificates/";
inline constexpr auto shares = "opengraph/images/shares/";
} // namespace album

/// The JPEG pictures that the app has sent. Each belongs to the account that sent it: its name begins with that
/// account's id and "_", so that nobody's upload replaces another's picture.
class Uploads {
public:
    explicit Uploads(QString folder) : folder_(std::move(folder)) {}

    /// The name under which the owner's picture of this name is kept: the name itself when it begins with the owner's
    /// id and "_", else the name after them.
    static QString ownName(qint64 owner, const QString& name);

    /// Returns the picture's path under the base path. Refuses anything but a JPEG with a plain name.
    QString store(const char* album, qint64 owner, const QString& name, const QByteArray& picture) const;
    /// Whether the owner has sent a picture of this name.
    bool holds(const char* album, qint64 owner, const QString& name) const;

private:
    QString folder_;
};

} // namespace velmora::server
