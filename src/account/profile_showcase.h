#pragma once

#include "ui/kit.h"

// What the profile viewer shows on its belts and gifts pages.
namespace velmora {

/// The nine belts of the student shown, each with its count. A belt that was earned opens its web page.
class BeltShowcase : public ui::ScrollList {
public:
    explicit BeltShowcase(QRectF window);

    /// The page of a student's belts of one colour, on the product's www host.
    static QString beltPage(const QString& studentId, const QString& belt);
};

/// A gift that was bought, with its picture and its name.
class pitembtnmc : public ui::Panel {
public:
    pitembtnmc(QRectF box, const QString& itemname, const QString& itempath);

    /// Fetches the picture; an address that is not a picture's leaves the parcel that stands in for it.
    void loadobjclip();

    const QString itemname;
    const QString itempath;

private:
    Picture& picture_;
};

/// The gifts of the student shown, grouped by whom they were bought for. Empty groups take no room.
class GiftShowcase : public ui::ScrollList {
public:
    explicit GiftShowcase(QRectF window);

    static constexpr int columns = 4;
};

} // namespace velmora
