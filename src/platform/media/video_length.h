#pragma once

#include <QString>

#include <optional>

namespace velmora {

/// The length in milliseconds that an MP4 or FLV file declares; nothing for any other file.
/// A decoder would tell it only later, at a time the app's clock has no say in.
std::optional<int> videoLength(const QString& file);

} // namespace velmora
