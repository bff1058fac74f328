/*
 * Draws one topic's tile: a coloured stripe with its number and next belt, then title, plays and a
 * row of buttons. The constructor reads the registry lists at the tile's index and lays out the
 * parts, while the button actions read the lists again when tapped. Opening the rating or the
 * certificates first writes the topic into shared keys, because those screens are opened by name
 * alone. The share switch changes only the tile's own state.
 */
#include "main/navigation/topic_tile.h"

#include "contracts/belts.h"
#include "contracts/main_screens.h"
#include "main/keys.h"
#include "ui/kit.h"

namespace velmora {

namespace {

constexpr double stripeWidth = 102;
// Text and buttons start at 112, clear of the stripe. The buttons end at 92 + 50 = 142, within the
// grid's tile height of 154.
constexpr double left = stripeWidth + 10;
constexpr double buttonsTop = 92;
constexpr double buttonHeight = 50;
constexpr int looks = 4;

} // namespace

templockmc_640::templockmc_640(QRectF box, const QString& lockopendateshort) : Clip(box) {
    stopAt(2);
    // The date is captured by value, because the layer may be built after the constructor's
    // reference has gone.
    during(2, 2, [this, lockopendateshort](Layer& layer) {
        layer.add<ui::Pill>("locked", lockopendateshort, rect(), ui::ink).label.setObjectName("sdate");
    });
}

// The level is read once here, so a tile does not follow a later change; the grid has to be built
// again. On a 381 wide tile the texts get 381 - 112 - 10 = 259.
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
    // Four colours take turns: counters 0 to 3 give accents 1 to 4, and counter 4 starts again at
    // 1.
    const QColor colour = ui::accent(curcounter % looks + 1);
    face.add<Drawing>(QRectF(0, 0, stripeWidth, face.size().height()), [colour](QPainter& painter, QRectF area) {
        // The slab rounds all its corners; filling the right half over it makes the inner edge
        // square, so that only the tile's outer corners stay round.
        ui::paintSlab(painter, area, colour, 18);
        painter.fillRect(area.adjusted(area.width() / 2, 0, 0, 0), colour);
    });
    // The number is a grip: it drags the list and starts nothing.
    auto& grip = face.addNamed("pan_btn", QRectF(0, 0, stripeWidth, 48));
    grip.setBlocking();
    grip.addNamed<Text>("btnnum", QString::number(curcounter + 1), grip.rect().translated(0, 4),
                        ui::title(26, ui::white));

    // Looks one level ahead, so the disc shows the belt being worked for: a student at level 0
    // sees the belt of level 1.
    const Belt& next = beltAt(beltOfLevel(studlevel + 1));
    // A radius of 42 on an 84 square makes a circle. It spans 54 to 138, below the grip, which
    // ends at 48.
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

    // Without a cleared belt there is no button, and its place stays empty. On a 381 wide tile it
    // would take 196 to 246, between the rating, ending at 190, and the share switch, starting at
    // 257.
    if (getclearedbelts() > 0) {
        auto& certificates = face.add<ui::Slab>("cbtn", QRectF(left + 84, buttonsTop, 50, buttonHeight), ui::tint, 16);
        certificates.face.add<Picture>("scroll", around(certificates.face.rect().center(), 30, 30));
        certificates.onTap([this] {
            // These keys are written before the screen opens, so that it finds this topic and not
            // the one tapped before.
            key::stt = key::topicListArray[curcounter];
            key::crrtopicid = key::topicIdArray[curcounter];
            key::studClearedbelts = getclearedbelts();
            mainScreen(Screen::certs_mc).open();
        });
    }

    addShareSwitch();
}

void tbtnmc::addShareSwitch() {
    // A switch with its name, rather than a slab, so that it reads as a setting that is on or off and not as an action.
    // The knob stands right and holds a tick while on, left and empty while off.
    auto& share = face.addNamed<Node>("ckmc", QRectF(size().width() - 124, buttonsTop, 114, buttonHeight));
    auto& words = share.add<Text>("Share", QRectF(0, 0, 56, buttonHeight), ui::title(18).left());
    auto& knob =
        share.add<Drawing>(QRectF(58, (buttonHeight - 30) / 2, 54, 30), [this](QPainter& painter, QRectF area) {
            const bool on = sharestatus == "yes";
            painter.setPen(Qt::NoPen);
            painter.setBrush(on ? ui::green : QColor(0xB9, 0xB4, 0xD4));
            painter.drawRoundedRect(area, area.height() / 2, area.height() / 2);
            // The centre lies 15 from the end of a track 30 high, so the 24 wide knob keeps a gap
            // of 3 all round.
            const QRectF disc = around({on ? area.right() - 15 : area.left() + 15, area.center().y()}, 24, 24);
            painter.setBrush(ui::white);
            painter.drawEllipse(disc);
            if (on)
                ui::paintGlyph(painter, ui::Glyph::Tick, around(disc.center(), 12, 12), ui::green);
        });
    // The captured references point to children of `share`, which holds this action, so they live
    // as long as it does.
    share.onTap([this, &words, &knob] {
        sharestatus = sharestatus == "yes" ? "no" : "yes";
        // The knob picks up `sharestatus` when it paints and needs only a repaint; the word's
        // colour has to be set by hand.
        knob.update();
        words.setStyle(ui::title(18, sharestatus == "yes" ? ui::ink : ui::muted).left());
    });
}

} // namespace velmora
