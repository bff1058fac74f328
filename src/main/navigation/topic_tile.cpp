#include "main/navigation/topic_tile.h"

#include "contracts/belts.h"
#include "contracts/main_screens.h"
#include "main/keys.h"
#include "ui/kit.h"

namespace velmora {

namespace {

constexpr double stripeWidth = 102;
constexpr double left = stripeWidth + 10;
constexpr double buttonsTop = 92;
constexpr double buttonHeight = 50;
constexpr int looks = 4;

} // namespace

templockmc_640::templockmc_640(QRectF box, const QString& lockopendateshort) : Clip(box) {
    stopAt(2);
    during(2, 2, [this, lockopendateshort](Layer& layer) {
        layer.add<ui::Pill>("locked", lockopendateshort, rect(), ui::ink).label.setObjectName("sdate");
    });
}

tbtnmc::tbtnmc(int counter, QRectF box)
    : Slab(QString("topicbtnmc%1").arg(counter), box, ui::paper), curcounter(counter),
      studlevel(key::topicstudlevelArr().whole(counter)) {
    const double width = box.width() - left - 10;
    const QString plays = QString::number(key::topicviewcountArr().whole(counter)) + " Plays";
    addBeltStripe();
    face.addNamed<Text>("title_txt", key::topicListArray[counter], QRectF(left, 6, width, 54), ui::title(20).left());
    face.addNamed<Text>("views_txt", plays, QRectF(left, 60, width, 26), ui::body(17, ui::muted).left());
    addButtons();
    face.addNamed<templockmc_640>("templockmc", QRectF(box.width() - 150, 56, 142, 34),
                                  key::lockopendateShortArr[counter]);
}

int tbtnmc::getclearedbelts() const {
    return clearedBelts(studlevel);
}

void tbtnmc::addBeltStripe() {
    const QColor colour = ui::accent(curcounter % looks + 1);
    face.add<Drawing>(QRectF(0, 0, stripeWidth, face.size().height()), [colour](QPainter& painter, QRectF area) {
        ui::paintSlab(painter, area, colour, 18);
        painter.fillRect(area.adjusted(area.width() / 2, 0, 0, 0), colour);
    });
    // The number is a grip: it drags the list and starts nothing.
    auto& grip = face.addNamed("pan_btn", QRectF(0, 0, stripeWidth, 48));
    grip.setBlocking();
    grip.addNamed<Text>("btnnum", QString::number(curcounter + 1), grip.rect().translated(0, 4),
                        ui::title(26, ui::white));

    const Belt& next = beltAt(beltOfLevel(studlevel + 1));
    auto& disc = face.addNamed<ui::Panel>("beltcolormc", around({stripeWidth / 2, 96}, 84, 84), ui::tint, 42);
    disc.addNamed<ui::Belt>(next.code, QColor(next.colour), disc.rect().adjusted(6, 6, -6, -2));
}

void tbtnmc::addButtons() {
    auto& rating = face.add<ui::Slab>("rating_btn", QRectF(left, buttonsTop, 78, buttonHeight), ui::tint, 16);
    rating.face.add<Picture>("smiling-face-with-heart-eyes", QRectF(7, 8, 30, 30));
    rating.face.addNamed<Text>("totrections_txt", key::totreactionsArr[curcounter], QRectF(38, 4, 38, 38),
                               ui::title(18));
    rating.onTap([this] {
        key::ratingtopicid = key::topicIdArray[curcounter];
        mainScreen(Screen::topicratingmc).open();
    });

    if (getclearedbelts() > 0) {
        auto& certificates = face.add<ui::Slab>("cbtn", QRectF(left + 84, buttonsTop, 50, buttonHeight), ui::gold, 16);
        certificates.face.add<Picture>("scroll", around(certificates.face.rect().center(), 30, 30));
        certificates.onTap([this] {
            key::stt = key::topicListArray[curcounter];
            key::crrtopicid = key::topicIdArray[curcounter];
            key::studClearedbelts = getclearedbelts();
            mainScreen(Screen::certs_mc).open();
        });
    }

    addShareSwitch();
}

void tbtnmc::addShareSwitch() {
    // A share picture rather than a tick, which would read as a topic done; struck through while off.
    auto& share = face.add<ui::Slab>("ckmc", QRectF(size().width() - 124, buttonsTop, 114, buttonHeight), ui::tint, 16);
    share.face.add<Picture>("outbox-tray", QRectF(7, 8, 30, 30));
    auto& words = share.face.add<Text>("Share", QRectF(40, 4, 68, 38), ui::title(18));
    auto& struck = share.face.add<Drawing>(QRectF(4, 5, 36, 36), [](QPainter& painter, QRectF area) {
        painter.setPen(ui::roundPen(ui::red, 4));
        painter.drawLine(area.topRight(), area.bottomLeft());
    });
    struck.hide();
    share.onTap([this, &words, &struck] {
        sharestatus = sharestatus == "yes" ? "no" : "yes";
        struck.setVisible(sharestatus == "no");
        words.setStyle(ui::title(18, sharestatus == "yes" ? ui::ink : ui::muted));
    });
}

} // namespace velmora
