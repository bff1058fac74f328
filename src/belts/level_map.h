#pragma once

#include "platform/display/node.h"

// The lie of the land on the level path. Level 1 is at the origin, and the path climbs from there.
namespace velmora::level_map {

QPointF placeOf(int level);

/// Where on the stage the origin rests while this level is the current one.
QPointF originFor(int level);

/// Where the title lies on the stage.
inline constexpr QRectF titleBox{270, 10, 260, 56};

/// A box beside a level, as near to straight above it as can be without covering a level, the title or `taken`.
QRectF roomBeside(int level, QSizeF size, QRectF taken = {});

/// The state at which the run to a level ends.
int stopStateOf(int level);

bool congratulatesAt(int level);

/// Adds the meadow, the road and what grows beside it, as far as it can be seen around this level.
void addLandscape(Node& parent, int level);

} // namespace velmora::level_map
