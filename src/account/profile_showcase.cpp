/*
 * Builds the scrolling belts and gifts pages of the profile viewer from the record's keys. Both
 * are laid out once, in their constructors, so the keys must be filled before a page is made. The
 * belts page is one flat grid of tiles. The gifts page stacks a titled block for each recipient
 * that has something to show, and each block makes its own tiles and starts their pictures. Gift
 * blocks scale with the window's width, while belt tiles keep a fixed height.
 */
#include "account/profile_showcase.h"

#include "account/profile_record.h"
#include "contracts/belts.h"
#include "platform/device/device.h"
#include "platform/settings.h"
#include "registry/keys/account.h"

#include <QUrlQuery>

namespace velmora {

namespace {

constexpr double gap = 10;

/// The gifts page's measures, in units of a page 780 wide that is then fitted to the window's width.
namespace gifts {
constexpr double pageWidth = 780;
constexpr QSizeF cell{194, 241};
constexpr double betweenCells = 1;
constexpr double row = 245;
constexpr double title = 70;
constexpr double betweenGroups = 10;
constexpr double belowLast = 50;
/// How far a tile's card stands in from its cell, so that neighbours do not touch.
constexpr double tileInset = 5;
} // namespace gifts

constexpr QSizeF dormantCell{172, 150};

} // namespace

mainscrolobjs1_247::mainscrolobjs1_247(QRectF window) : ui::ScrollList(window) {
    // Three tiles and the two gaps between them fill the width inside the margins of 8: a window
    // 800 wide gives (800 - 16 - 20) / 3, about 254.7 for each.
    const QRectF first(8, 8, (window.width() - 16 - 2 * gap) / 3, 118);
    for (int index = 0; index < beltCount; ++index) {
        const Belt& belt = beltAt(index);
        const QString count = key::abeltsArr[index];
        // A count below zero becomes 0 and is drawn as a belt not earned.
        const int earned = std::max(0, toWhole(toNumber(count)));
        auto& tile = content.add<ui::Slab>(QString(belt.code) + "_btn", ui::gridCell(index, 3, first, gap),
                                           earned > 0 ? ui::paper : ui::tint);
        tile.face.add<ui::Belt>(QColor(belt.colour), QRectF(12, 14, 120, 60));
        tile.face.add<Text>(QString(belt.name) + " Belt", QRectF(6, 78, 140, 30), ui::title(18));
        auto& badge = tile.face.addNamed<ui::Panel>(QString(belt.code) + "_mc", QRectF(first.width() - 86, 24, 72, 56),
                                                    earned > 0 ? ui::gold : ui::Quiet, 28, 4);
        badge.addNamed<Text>("count", earned >= 100 ? "99+" : QString::number(earned),
                             badge.rect().adjusted(4, 0, -4, -4), ui::title(26));
        // The handler copies the belt and the count, because the loop's locals are gone by the
        // time of a tap. `pageNotOpened` is read at the tap, so the owner may set it after
        // construction.
        tile.onTap([this, belt, earned] {
            if (earned > 0 && !device().openUrl(beltPage(key::profilestud_id(), belt.name)) && pageNotOpened)
                pageNotOpened(belt.name);
        });
    }
    fitContent();
}

QString mainscrolobjs1_247::beltPage(const QString& studentId, const QString& belt) {
    QUrl page(settings().host + "/my_belts.php");
    QUrlQuery query;
    // Encoding each value first turns & into %26 and + into %2B, so a belt or an id can neither
    // start another parameter nor have its plus sign read as a space.
    query.addQueryItem("id", QString::fromUtf8(QUrl::toPercentEncoding(studentId)));
    query.addQueryItem("belt", QString::fromUtf8(QUrl::toPercentEncoding(belt)));
    page.setQuery(query);
    return page.toString(QUrl::FullyEncoded);
}

pitembtnmc::pitembtnmc(QRectF box, const QString& itemname, const QString& itempath)
    : ui::Panel(box, ui::paper, 16, 4), itemname(itemname), itempath(itempath),
      picture_(add<Picture>("wrapped-gift", pictureBox(box.size()))) {
    // The name gets what is left below the picture, less a margin of 8 at the bottom.
    const double nameTop = pictureBox(box.size()).bottom() + 4;
    addNamed<Text>("name_txt", itemname, QRectF(6, nameTop, box.width() - 12, box.height() - nameTop - 8),
                   ui::body(box.height() > 200 ? 20 : 17));
}

QRectF pitembtnmc::pictureBox(QSizeF tile) {
    // The picture takes what the name, two lines at most, leaves of the tile.
    const double side = std::min(tile.width() - 24, tile.height() - (tile.height() > 200 ? 72 : 60));
    return QRectF(tile.width() / 2 - side / 2, 8, side, side);
}

void pitembtnmc::loadobjclip() {
    if (isSafePictureAddress(itempath))
        picture_.load(itempath);
}

myselfgiftsmc_260::myselfgiftsmc_260(double width, const QString& titlestr, int total, const Fields& nameArr,
                                     const Fields& pathArr)
    : Node(QRectF(0, 0, width, boxHeight(width, total))) {
    const double unit = width / gifts::pageWidth;
    addNamed<Text>("title_txt", titlestr, QRectF(8, 10 * unit, width - 16, (gifts::title - 20) * unit),
                   ui::title(24).left());
    const QRectF first(0, gifts::title * unit, gifts::cell.width() * unit, gifts::cell.height() * unit);
    // `nameArr` is read at each index below `total`, so the caller has to cap `total` by the names
    // it has.
    for (int tile = 0; tile < total; ++tile) {
        const QRectF cell = ui::gridCell(tile, columns, first, gifts::betweenCells * unit);
        const double inset = gifts::tileInset * unit;
        addNamed<pitembtnmc>("pitembtnmc" + QString::number(tile), cell.adjusted(inset, inset, -inset, -inset),
                             nameArr[tile], pathArr[tile])
            .loadobjclip();
    }
}

// Static, because the base class needs the height before the object exists. Rows round up: five
// gifts make (5 + 3) / 4 = 2 rows, so 245 * 2 + 70 = 560 units.
double myselfgiftsmc_260::boxHeight(double width, int total) {
    const int rows = (total + columns - 1) / columns;
    return total > 0 ? (gifts::row * rows + gifts::title) * width / gifts::pageWidth : 0;
}

pobjsmc_263::pobjsmc_263(QRectF box) : Node(box) {
    const Fields names = key::pobjnameArr();
    const Fields paths = key::pobjpathArr();
    // The names decide how many tiles there are, so an empty list leaves the node empty.
    for (int tile = 0; tile < names.size(); ++tile)
        addNamed<pitembtnmc>("pitembtnmc" + QString::number(tile),
                             ui::gridCell(tile, 3, QRectF(QPointF(), dormantCell), 0), names[tile], paths[tile])
            .loadobjclip();
}

mainscrolobjs_259::mainscrolobjs_259(QRectF window) : ui::ScrollList(window) {
    const double unit = window.width() / gifts::pageWidth;
    double top = 0;
    for (int index = 0; index < int(recipientGifts.size()); ++index) {
        const RecipientGifts& recipient = recipientGifts[index];
        const Fields names = recipient.names();
        // One index picks the keys, the count and the title, so all three must keep the same order
        // of recipients.
        const int shown = giftsToShow(key::objtotArr[index], names.size());
        if (index > 0)
            top += gifts::betweenGroups * unit;
        // The gap was added before this test, so an empty group still moves the next one down by
        // 10 units. It adds no child, and the viewer relies on that to tell that there are no
        // gifts at all.
        if (shown == 0)
            continue;
        auto& group = content.addNamed<myselfgiftsmc_260>(recipient.group, window.width(), giftGroupTitle(index), shown,
                                                          names, recipient.paths());
        group.setY(top);
        top += group.size().height();
    }
    setContentLength(top + gifts::belowLast * unit);
}

} // namespace velmora
