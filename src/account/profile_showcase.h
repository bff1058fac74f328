#pragma once

#include "platform/fields.h"
#include "ui/kit.h"

// What the profile viewer shows on its belts and gifts pages.
namespace velmora {

/// The nine belts of the student shown, each with its count. A belt that was earned opens its web page.
class mainscrolobjs1_247 : public ui::ScrollList {
public:
    explicit mainscrolobjs1_247(QRectF window);

    /// The page of a student's belts of one colour, on the product's www host.
    static QString beltPage(const QString& studentId, const QString& belt);

    /// Called with the belt's name when its page could not be opened, as on a computer without a browser.
    std::function<void(const QString& belt)> pageNotOpened;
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
    static QRectF pictureBox(QSizeF tile);

    Picture& picture_;
};

/// The gifts bought for one recipient, under a title, four to a row.
class myselfgiftsmc_260 : public Node {
public:
    static constexpr int columns = 4;

    myselfgiftsmc_260(double width, const QString& titlestr, int total, const Fields& nameArr, const Fields& pathArr);

    /// A title and a row for each four gifts, none for a recipient without gifts.
    static double boxHeight(double width, int total);
};

/// A grid of bought gifts, three to a row, from `pobjnameArr` and `pobjpathArr`.
class pobjsmc_263 : public Node {
public:
    explicit pobjsmc_263(QRectF box);
};

/// The gifts of the student shown, grouped by whom they were bought for. An empty group takes only the room between
/// groups.
class mainscrolobjs_259 : public ui::ScrollList {
public:
    explicit mainscrolobjs_259(QRectF window);
};

} // namespace velmora
