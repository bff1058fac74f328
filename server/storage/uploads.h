#pragma once

#include <QByteArray>
#include <QString>

namespace velmora::server {

/// The folders of uploaded pictures, as they are addressed under the base path.
namespace album {
inline constexpr auto certificates = "opengraph/images/certificates/";
inline constexpr auto shares = "opengraph/images/shares/";
} // namespace album

/// The JPEG pictures that the app has sent.
class Uploads {
public:
    explicit Uploads(QString folder) : folder_(std::move(folder)) {}

    /// Returns the picture's path under the base path. Refuses anything but a JPEG with a plain name.
    QString store(const char* album, const QString& name, const QByteArray& picture) const;
    bool holds(const char* album, const QString& name) const;

private:
    QString folder_;
};

} // namespace velmora::server
