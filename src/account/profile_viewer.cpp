/*
 * Runs the profile viewer as a clip of numbered states. State 3 empties the record, asks the
 * server and waits; the reply refills the keys and picks the page to show. The page builders read
 * those same keys, so moving between the card, belts and gifts needs no new request. Leaving a
 * page first tries to hand the user back to the native panel, and only otherwise stays within the
 * viewer's own states.
 */
#include "account/profile_viewer.h"

#include "account/profile_record.h"
#include "account/profile_showcase.h"
#include "contracts/back_key.h"
#include "contracts/student.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "registry/keys/account.h"

namespace velmora {

namespace {

constexpr int waiting = 3, card = 10, belts = 20, noBelts = 30, gifts = 40, giftsShown = 41, noGifts = 50;
constexpr QRectF cardBox{100, 84, 600, 380};
constexpr QRectF photoFrame{24, 70, 170, 170};
/// A photo, or the picture that stands in for one, is fitted into this box with its proportions kept and centred in
/// the round frame: a photo twice as wide as high lies wholly inside the frame's circle.
constexpr double photoSide = 142;

ui::Ribbon& pageTitle(Layer& layer, const QString& words) {
    return layer.add<ui::Ribbon>(words, ui::violet, QRectF(90, 10, 620, 56));
}

/// The photo holder, in a round frame that clips what it holds.
Picture& framedPhoto(ui::Panel& frame) {
    // A radius of half the width, 85, makes the square frame a circle.
    frame.maskToBox(photoFrame.width() / 2);
    return frame.addNamed<Picture>("imgclip", "bust-in-silhouette",
                                   around(frame.rect().center(), photoSide, photoSide));
}

} // namespace

// `imgclip` is a reference, so the frame and its picture have to be made in the initialiser list,
// before the card's other children.
profilemc_244::profilemc_244(QRectF box)
    : ui::Panel(box, ui::paper, 24, 6),
      imgclip(framedPhoto(add<ui::Panel>(photoFrame, ui::tint, photoFrame.width() / 2))) {
    // One of five looks, so that profiles do not all seem the same.
    const int look = int(chance().fraction() * 5) + 1;
    // A fraction from 0 up to, but not including, 1 gives a look from 1 to 5: 0.79 * 5 is 3.95,
    // cut to 3, so look 4.
    auto& probgmc = addNamed<ui::Panel>("probgmc", QRectF(0, 0, box.width(), 54), ui::accent(look), 24);
    probgmc.add<Text>("Student profile", probgmc.rect(), ui::title(22, ui::white));

    // Lines are 44 apart. The fifth, index 4, runs from 246 to 286 and so ends just above the
    // buttons that `buildCard` puts at 296; a sixth would run into them.
    const auto row = [this](int index, const char* picture, const char* name, const QString& value) {
        const QRectF line(214, 70 + index * 44, size().width() - 230, 40);
        add<Picture>(picture, QRectF(line.x(), line.y() + 2, 36, 36));
        const DetailInWords shown = detailInWords(value);
        addNamed<Text>(name, shown.words, line.adjusted(44, 0, 0, 0),
                       ui::body(20, shown.told ? ui::ink : ui::muted).left());
    };
    row(0, "school", "sname_txt", key::pschool());
    row(1, "cityscape", "city_txt", key::pcity());
    row(2, "world-map", "state_txt", key::pstate());
    row(3, "coin", "bars_txt", key::pcoins() + " Gold Bars");
    row(4, "eye", "views_txt", "Profile views: " + key::pviews());

    // An address that comes back empty is not loaded, which leaves the silhouette in the frame.
    if (const QString address = serverPictureAddress(key::pimage()); !address.isEmpty())
        imgclip.load(address);
}

studprofilemc_242::studprofilemc_242() : Clip(stageRect) {
    for (const auto& [name, state] : {std::pair{"sp", card},
                                      {"showbelts", belts},
                                      {"bm", noBelts},
                                      {"showgifts", gifts},
                                      {"cs", giftsShown},
                                      {"gm", noGifts}})
        label(name, state);

    // One backdrop lasts from state 2 to the last page. State 1 is given no layer, so jumping
    // there takes the viewer off the screen.
    during(2, noGifts, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    waiting_ = during(waiting, waiting, [this](Layer& layer) {
        layer.add<ui::WaitingCover>("Opening the profile..");
        // There is no card to go back to before the reply, so without a native panel this closes
        // the viewer, unlike `back`.
        layer.add<ui::RoundButton>("backtochptl_btnmc", ui::Glyph::Back).onTap([this] {
            if (!returnToPanel())
                jumpTo(1);
        });
    });
    // The record is emptied before the request goes out, so that what it held for an earlier
    // student is not taken for this one's. The two `pobj` lists go as well, since the card's grid
    // is built from them.
    stopAt(waiting, [this] {
        enterBackPosition("store");
        clearProfileRecord(false);
        key::pobjnameArr.clear();
        key::pobjpathArr.clear();
        getprofiledata();
    });
    during(card, card, [this](Layer& layer) { buildCard(layer); });
    during(belts, belts, [this](Layer& layer) { buildBelts(layer); });
    during(noBelts, noBelts, [this](Layer& layer) {
        buildNotice(layer, "martial-arts-uniform", key::pname() + " has no belts yet.", "back_btnb");
    });
    during(gifts, giftsShown, [this](Layer& layer) { buildGifts(layer); });
    during(noGifts, noGifts, [this](Layer& layer) {
        buildNotice(layer, "wrapped-gift", key::pname() + " has no gifts yet.", "back_btng");
    });
    // State 40 is left out on purpose: gifts are entered there and play on to rest at 41, within
    // one layer that covers both.
    for (int page : {card, belts, noBelts, giftsShown, noGifts})
        stopAt(page);
}

// Uses the waiting layer without a check, so it must run while state 3 is showing.
void studprofilemc_242::getprofiledata() {
    const net::Form form("getstudentprofile_new.php", {{"stud_id", key::profilestud_id}});
    net::ask(*waiting_, net::Form(form).alsoInQuery().asXml(),
             [this](const net::Reply& reply) { profileUpdated(reply.text()); });
}

void studprofilemc_242::profileUpdated(const QString& reply) {
    // A refused reply leaves the waiting cover up, with its back button as the way out.
    if (!storeProfileRecord(reply))
        return;
    // The totals choose between a page and its notice only here. The card's buttons play the belts
    // and gifts pages whatever the totals are, so those pages must cope with having nothing to
    // show.
    switch (firstProfilePage(key::viewpro(), key::tot_achieved_belts.number(), key::tot_purchased_gifts.number())) {
    case ProfilePage::Card:
        return playFrom("sp");
    case ProfilePage::Belts:
        return playFrom("showbelts");
    case ProfilePage::NoBelts:
        return jumpTo("bm");
    case ProfilePage::Gifts:
        return playFrom("showgifts");
    case ProfilePage::NoGifts:
        return jumpTo("gm");
    }
}

void studprofilemc_242::buildCard(Layer& layer) {
    pageTitle(layer, key::pname()).label.setObjectName("name_txt");
    layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topLeft).onTap([this] { close(); });
    auto& profile = layer.addNamed<profilemc_244>("profilemc", cardBox);
    // Both buttons are children of the card, so their places count from its corner: (24, 296) is
    // (124, 380) on the stage. They also move with the card when it pops in.
    auto& beltsButton =
        profile.add<ui::Button>("belts_btn", "Belts", QRectF(24, 296, 264, 64), ui::blue, "martial-arts-uniform");
    beltsButton.onTap([this] { playFrom("showbelts"); });
    auto& giftsButton =
        profile.add<ui::Button>("gifts_btn", "Gifts", QRectF(312, 296, 264, 64), ui::violet, "wrapped-gift");
    giftsButton.onTap([this] { playFrom("showgifts"); });
    // Filled by nothing yet: it shows gifts once something gives it their names.
    layer.addNamed<pobjsmc_263>("pobjsmc", QRectF(0, 480, 800, 0));
    ui::popIn(profile);
}

void studprofilemc_242::buildBelts(Layer& layer) {
    pageTitle(layer, "Belts of " + key::pname());
    layer.add<ui::RoundButton>("back_btn1", ui::Glyph::Back).onTap([this] { back(); });
    layer.add<ui::CloseButton>("close_btnmc1", ui::RoundButton::topRight).onTap([this] { close(); });
    auto& promc = layer.addNamed<mainscrolobjs1_247>("promc", ui::Page::content);
    promc.pageNotOpened = [&layer](const QString& belt) {
        // Further taps while the dialog is open do not stack a second one. OK removes it, so a
        // later failure can show it again.
        if (layer.find("page_not_opened"))
            return;
        auto& dialog = layer.addNamed<ui::Dialog>("page_not_opened", "globe-with-meridians", "The page cannot open");
        dialog.addMessage("The " + belt +
                          " Belts page opens in a web browser, and this computer could not start one. A grown-up can "
                          "set one up, then tap the belt again.");
        dialog.addButton("page_ok_btn", "OK").onTap([&dialog] { dialog.remove(); });
    };
    ui::slideIn(promc, {0, 400}, 600);
}

void studprofilemc_242::buildGifts(Layer& layer) {
    pageTitle(layer, "Gifts of " + key::pname());
    layer.add<ui::RoundButton>("back_btn2", ui::Glyph::Back).onTap([this] { back(); });
    layer.add<ui::CloseButton>("close_btnmc2", ui::RoundButton::topRight).onTap([this] { close(); });
    // The list's right edge comes to 744 - 4 = 740 whatever `ui::Page::content` measures, because
    // its own right edge cancels out. The bottom edge works the same way.
    const QRectF bar(744, 78, 48, 394);
    // The gifts stand clear of the scroll bar, and run on to the stage's bottom edge, which says that there is more.
    auto& promc = layer.addNamed<mainscrolobjs_259>(
        "promc", ui::Page::content.adjusted(0, 0, bar.left() - 4 - ui::Page::content.right(),
                                            stageRect.bottom() - ui::Page::content.bottom()));
    // No child means that every recipient was empty, which happens when the card's Gifts button is
    // used for a student without gifts. The note is placed in the list's coordinates, so the
    // list's x is taken off to centre it on the stage.
    if (promc.content.childNodes().empty())
        promc.content.add<ui::NoteCard>("wrapped-gift", "No gifts yet.",
                                        QPointF(stageRect.center().x() - promc.x(), promc.rect().center().y()));
    layer.add<ui::ScrollBar>(bar, promc);
    ui::slideIn(promc, {0, 400}, 600);
}

void studprofilemc_242::buildNotice(Layer& layer, const QString& picture, const QString& words,
                                    const QString& backName) {
    // The dialog's title falls back to "Profile" when the record has no name.
    auto& dialog = layer.add<ui::Dialog>(picture, key::pname().isEmpty() ? QString("Profile") : key::pname());
    dialog.addMessage(words);
    dialog.addButton(backName, "Back").onTap([this] { back(); });
}

// True when the native panel takes over. Callers use the result to decide whether the viewer still
// has to move by itself.
bool studprofilemc_242::returnToPanel() {
    if (!key::callfromane())
        return false;
    // Both keys change before the call, so code that runs inside it finds them already set. With
    // the flag at "no", a second tap does not hand the user over twice.
    key::backkeypos = "store";
    key::callfromane = "no";
    key::back_key->phoneBackClicked();
    return true;
}

// When the panel takes over, the viewer's state is left as it is. Otherwise the card is rebuilt
// from the keys, without asking the server again.
void studprofilemc_242::back() {
    if (!returnToPanel())
        playFrom("sp");
}

// The result does not matter here: the viewer goes to state 1 whether or not the panel took over.
void studprofilemc_242::close() {
    returnToPanel();
    jumpTo(1);
}

} // namespace velmora
