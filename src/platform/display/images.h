#pragma once

#include "platform/display/node.h"

#include <QImage>

namespace velmora {

/// A JPEG, PNG or plain SVG from outside. Anything else, and anything too large, gives a null image.
QImage decodeImage(const QByteArray& bytes);

/// Decodes `bytes` as `decodeImage` does, on the thread pool, and hands the picture to `done` on the painting thread.
/// In a window it comes as soon as it is made; where `handOverDecodedAtSettle` holds it comes only at
/// `handOverDecoded`, so that each step of the driver ends with the same pictures in place, however fast the pool is.
void decodeImageOffThread(QByteArray bytes, std::function<void(QImage&&)> done);
/// Waits for every picture still being decoded, and hands each over in the order they were asked for.
void handOverDecoded();
void handOverDecodedAtSettle(bool atSettle);

QByteArray encodeJpeg(const QImage& image);

/// A bitmap of a region of a node and its children alone, on white. The region is in the node's own space, and is
/// drawn at one pixel a unit unless `pixels` says otherwise.
QImage capture(Node& node, QRectF region, QSize pixels = {});

} // namespace velmora
