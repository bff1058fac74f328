#pragma once

#include "platform/display/text.h"

namespace velmora {

/// The sheet of every certificate: a frame, a heading, an emblem and the lines that are written on it.
class certmc_786 : public Node {
public:
    static constexpr QSize sheet{800, 600};

    /// `colour` is that of the frame and the lettering.
    certmc_786(const QString& heading, QColor colour);

    /// Scales and moves the sheet so that it fills a box of its parent.
    void fitInto(QRectF box);

    /// Makes it the certificate of a belt in the current topic, won today.
    void writeBelt(const QString& belt);
    /// Writes the student's name, or "You" while there is none.
    void writeName();

    /// Room for the belt, the medal or another picture.
    Node& emblem;
    Text& belt_txt;
    Text& stname;
    Text& msg_txt;
    Text& date_txt;
    Text& tutionname;

private:
    Node& addArtwork(const QString& heading, QColor colour);
};

/// Where every certificate screen puts its sheet, its ribbon, its trophy and its column of buttons, so that they all
/// look alike.
namespace certificate_layout {
inline constexpr QRectF sheet{24, 74, 520, 390};
inline constexpr QRectF ribbon{104, 10, 360, 54};
inline constexpr QRectF trophy{597, 93, 150, 150};
constexpr QRectF button(int row) {
    return {566, 268.0 + row * 68, 212, 60};
}
} // namespace certificate_layout

/// Today, as certificates print it.
QString certificateDate();

} // namespace velmora
