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
constexpr double groupTitleHeight = 44;
constexpr QSizeF giftCell{172, 150};

} // namespace

mainscrolobjs1_247::mainscrolobjs1_247(QRectF window) : ui::ScrollList(window) {
    const QRectF first(8, 8, (window.width() - 16 - 2 * gap) / 3, 118);
    for (int index = 0; index < beltCount; ++index) {
        const Belt& belt = beltAt(index);
        const QString count = key::abeltsArr[index];
        const int earned = std::max(0, toWhole(toNumber(count)));
        auto& tile = content.add<ui::Slab>(QString(belt.code) + "_btn", ui::gridCell(index, 3, first, gap),
                                           earned > 0 ? ui::paper : ui::tint);
        tile.face.add<ui::Belt>(QColor(belt.colour), QRectF(12, 14, 120, 60));
        tile.face.add<Text>(QString(belt.name) + " Belt", QRectF(6, 78, 140, 30), ui::title(18));
        auto& badge = tile.face.addNamed<ui::Panel>(QString(belt.code) + "_mc", QRectF(first.width() - 86, 24, 72, 56),
                                                    earned > 0 ? ui::gold : ui::Quiet, 28, 4);
        badge.addNamed<Text>("count", earned >= 100 ? "99+" : QString::number(earned),
                             badge.rect().adjusted(4, 0, -4, -4), ui::title(26));
        tile.onTap([belt, earned] {
            if (earned > 0)
                device().openUrl(beltPage(key::profilestud_id(), belt.name));
        });
    }
    fitContent();
}

QString mainscrolobjs1_247::beltPage(const QString& studentId, const QString& belt) {
    QUrl page(settings().host + "/my_belts.php");
    QUrlQuery query;
    query.addQueryItem("id", QString::fromUtf8(QUrl::toPercentEncoding(studentId)));
    query.addQueryItem("belt", QString::fromUtf8(QUrl::toPercentEncoding(belt)));
    page.setQuery(query);
    return page.toString(QUrl::FullyEncoded);
}

pitembtnmc::pitembtnmc(QRectF box, const QString& itemname, const QString& itempath)
    : ui::Panel(box, ui::paper, 16, 4), itemname(itemname), itempath(itempath),
      picture_(add<Picture>("wrapped-gift", QRectF(box.width() / 2 - 45, 8, 90, 90))) {
    addNamed<Text>("name_txt", itemname, QRectF(6, 100, box.width() - 12, box.height() - 106), ui::body(17));
}

void pitembtnmc::loadobjclip() {
    if (isSafePictureAddress(itempath))
        picture_.load(itempath);
}

myselfgiftsmc_260::myselfgiftsmc_260(double width, const QString& titlestr, int total, const Fields& nameArr,
                                     const Fields& pathArr)
    : Node(QRectF(0, 0, width, 0)) {
    addNamed<Text>("title_txt", titlestr, QRectF(8, 4, width - 16, groupTitleHeight - 8), ui::title(22).left());
    const QRectF first(8, groupTitleHeight, giftCell.width(), giftCell.height());
    QRectF last = first;
    for (int tile = 0; tile < total; ++tile) {
        last = ui::gridCell(tile, columns, first, gap);
        addNamed<pitembtnmc>("pitembtnmc" + QString::number(tile), last, nameArr[tile], pathArr[tile]).loadobjclip();
    }
    setBox({0, 0, width, last.bottom()});
}

pobjsmc_263::pobjsmc_263(QRectF box) : Node(box) {
    const Fields names = key::pobjnameArr();
    const Fields paths = key::pobjpathArr();
    for (int tile = 0; tile < names.size(); ++tile)
        addNamed<pitembtnmc>("pitembtnmc" + QString::number(tile),
                             ui::gridCell(tile, 3, QRectF(QPointF(), giftCell), 0), names[tile], paths[tile])
            .loadobjclip();
}

mainscrolobjs_259::mainscrolobjs_259(QRectF window) : ui::ScrollList(window) {
    double top = 0;
    for (int index = 0; index < int(recipientGifts.size()); ++index) {
        const RecipientGifts& recipient = recipientGifts[index];
        const Fields names = recipient.names();
        const int shown = giftsToShow(key::objtotArr[index], names.size());
        if (shown == 0)
            continue;
        auto& group = content.addNamed<myselfgiftsmc_260>(recipient.group, window.width(), giftGroupTitle(index), shown,
                                                          names, recipient.paths());
        group.setY(top);
        top += group.size().height() + gap;
    }
    fitContent();
}

} // namespace velmora
