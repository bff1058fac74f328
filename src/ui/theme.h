#pragma once

#include "platform/display/text.h"

namespace velmora::ui {

inline constexpr QColor ink{0x23, 0x20, 0x4A};
inline constexpr QColor muted{0x5C, 0x58, 0x80};
inline constexpr QColor paper{0xFF, 0xFD, 0xF7};
inline constexpr QColor tint{0xED, 0xE9, 0xFB};
inline constexpr QColor white{0xFF, 0xFF, 0xFF};
/// For the main action, under ink.
inline constexpr QColor gold{0xFF, 0xC5, 0x33};
// These go under white.
inline constexpr QColor blue{0x1F, 0x6F, 0xD6};
inline constexpr QColor green{0x1B, 0x80, 0x49};
inline constexpr QColor red{0xCC, 0x33, 0x40};
inline constexpr QColor violet{0x71, 0x46, 0xD6};
inline constexpr QColor orange{0xB8, 0x54, 0x00};
/// A see-through dark plate for white text on the night backdrop.
inline constexpr QColor shade{0x14, 0x10, 0x38, 0x99};

/// The smallest tap area, in both directions.
inline constexpr double tapSize = 48;
/// The least room between two controls, so that a slip of the finger does not tap the neighbour.
inline constexpr double controlGap = 8;
/// The least room between words and the edge of the plate they stand on.
inline constexpr double plateMargin = 8;
inline constexpr int smallestType = 16;

/// One of the five strong colours, in turn, for tiles and rows.
inline QColor accent(int index) {
    return std::array{red, blue, green, violet, orange}[std::abs(index % 5)];
}

/// Ink or white, whichever reads better on a colour.
inline QColor textOn(QColor colour) {
    return qGray(colour.rgb()) > 150 ? ink : white;
}

/// For titles and buttons.
inline TextStyle title(int size = 26, QColor colour = ink) {
    return {titleFace, size, colour, true};
}

/// For questions and sentences.
inline TextStyle body(int size = 20, QColor colour = ink) {
    return {readingFace, size, colour};
}

} // namespace velmora::ui
