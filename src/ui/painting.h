#pragma once

#include "ui/theme.h"

#include <QPainter>

// Shapes for use inside a `Drawing`.
namespace velmora::ui {

enum class Glyph { Back, Next, Up, Down, Close, Menu, Tick, Plus, Play, Pause };

/// The darker shade of a slab's lip.
QColor lipOf(QColor colour);

/// A rounded slab whose lower `lip` units are darker.
void paintSlab(QPainter& painter, QRectF box, QColor colour, double radius, double lip = 0);
/// The same, with a line `width` units wide just inside the edge of its face.
void paintSlab(QPainter& painter, QRectF box, QColor colour, double radius, double lip, QColor outline, double width);
void paintGlyph(QPainter& painter, Glyph glyph, QRectF box, QColor colour);
/// A tied belt, twice as wide as high, fitted into the box.
void paintBelt(QPainter& painter, QRectF box, QColor colour);
QPen roundPen(QColor colour, double width);

} // namespace velmora::ui
