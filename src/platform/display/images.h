#pragma once

#include "platform/display/node.h"

#include <QImage>

namespace velmora {

/// A JPEG, PNG or plain SVG from outside. Anything else, and anything too large, gives a null image.
QImage decodeImage(const QByteArray& bytes);

QByteArray encodeJpeg(const QImage& image);

/// A bitmap of a region of a node and its children alone, on white. The region is in the node's own space, and is
/// drawn at one pixel a unit unless `pixels` says otherwise.
QImage capture(Node& node, QRectF region, QSize pixels = {});

} // namespace velmora
