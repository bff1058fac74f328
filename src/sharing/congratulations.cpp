/*
 * Covers both sides of congratulating. congscreenmc_299 fetches the belt winners and lets them be
 * ticked, congratulatemc_370 captures and uploads a card between two students, and
 * congrats_screen_mcz_890 shows a student a count and some names. The parts pass data through the
 * registry: the reply at state 3 fills the name, belt and id lists, the grid reads names and belts
 * from them, and the dialog's line of names reads the same name list. On the card, the two large
 * photos report through simgloaded and rimgloaded, and the capture waits for both.
 */
#include "sharing/congratulations.h"

#include "account/profile_record.h"
#include "contracts/main_root.h"
#include "contracts/main_states.h"
#include "contracts/shell_root.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "registry/keys/play.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"

namespace velmora {
namespace {

constexpr int tilesShown = 10;
constexpr int mostCongratulators = 6;
constexpr int cardShown = 50;

// Both ends can be drawn: for 4 to 12 the fraction is scaled by 9, so 0.5 gives int(4.5) + 4 = 8.
int between(int low, int high) {
    return int(chance().fraction() * (high - low + 1)) + low;
}

} // namespace

// Each cleared level moves the grid on by one page of ten, so "2" starts at entry 20. A number
// that is not whole or lies outside 0 to 4, such as "1.5" or "5", starts at 0.
int firstAchieverShown(const QString& levelsCleared) {
    const double cleared = toNumber(levelsCleared);
    return cleared >= 0 && cleared <= 4 && cleared == std::floor(cleared) ? int(cleared) * tilesShown : 0;
}

// Takes the three entries of the drawn row, then fills up from the front of the list. With six
// names a to f and 4 drawn, the row asks for entries 9, 7 and 5; only f exists, so a and b are
// added: "From f, a, b and others." The fill skips names already chosen and empty ones.
QString congratulatorsLine(const Fields& names, int drawn) {
    static const int picks[5][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 7, 5}, {0, 2, 4}};
    QStringList chosen;
    for (int index : picks[std::clamp(drawn, 1, 5) - 1])
        if (index < names.size() && !names[index].isEmpty())
            chosen << names[index];
    // A short list gives the names it has.
    for (int index = 0; chosen.size() < 3 && index < names.size(); ++index)
        if (!names[index].isEmpty() && !chosen.contains(names[index]))
            chosen << names[index];
    return chosen.isEmpty() ? QString("From your classmates.") : "From " + chosen.join(", ") + " and others.";
}

congscreenmc_299::congscreenmc_299() : Clip(stageRect) {
    label("sh", 5);
    label("co", 8);
    during(2, 8, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    waiting_ = during(3, 3, [this](Layer& layer) {
        layer.add<ui::WaitingCover>("Finding the belt winners..");
        layer.add<ui::RoundButton>("close_btnmc", ui::Glyph::Back).onTap([this] { jumpTo(1); });
    });
    stopAt(3, [this] {
        const net::Pairs pairs{{"stud_id", key::stud_id}, {"ipcountry", key::ipcountry}};
        net::ask(*waiting_, net::Form("getcongratslist.php", pairs).alsoInQuery().asXml(),
                 [this](const net::Reply& reply) {
                     // Emptied before the reply is judged, so that a failed answer leaves no
                     // winners from an earlier visit. In that case the screen stays at state 3,
                     // where the Back button is the way out.
                     for (const ListKey& list : {key::cong_nameArr, key::cong_beltArr, key::cong_studidArr})
                         list.clear();
                     const Fields fields = reply.fields();
                     if (!fields.success())
                         return;
                     key::cong_nameArr = fields.list(1, ",");
                     key::cong_beltArr = fields.list(2, ",");
                     key::cong_studidArr = fields.list(3, ",");
                     playFrom("sh");
                 });
    });
    during(5, 7, [this](Layer& layer) { build(layer); });
    stopAt(5, [] { key::tarvin->attrack("congratulate_belt_achievers_displayed"); });
    during(8, 8, [this](Layer& layer) {
        auto& sent = layer.add<ui::Ribbon>("Your wishes are on their way!", ui::green, QRectF(150, 200, 500, 70));
        ui::confetti(ui::behind(sent));
        layer.after(1500, [this] { jumpTo(1); });
    });
    stopAt(8);
}

void congscreenmc_299::build(Layer& layer) {
    ui::addPage(
        layer, "Congratulate the belt winners", [this] { jumpTo(1); }, "close_btnmc");
    // The number of tiles is what the list holds beyond this entry, at most ten: 24 names and a
    // start of 20 give four tiles, and a start past the end gives none.
    const int start = firstAchieverShown(key::levelclearedcount.text());
    // The vector belongs to the screen and the tiles to the layer, so entries from an earlier
    // build have to go first.
    tiles_.clear();
    // Only the achievers that the list holds.
    const int shown = std::clamp(key::cong_nameArr.size() - start, 0, tilesShown);
    const QRectF first(16, 82, 250, 66);
    for (int j = 0; j < shown; ++j) {
        const int index = start + j;
        auto& tile = layer.add<ui::TickBox>("cong" + QString::number(j),
                                            key::cong_nameArr[index] + "\n" + key::cong_beltArr[index] + " Belt",
                                            ui::gridCell(j, 3, first, 8), "1st-place-medal");
        tile.setTicked(true);
        // checkmc is made after this loop, which works because the handler reads the member only
        // when a tile changes.
        tile.onChange([this](bool ticked) {
            key::tarvin->attrack(ticked ? "reselect_the_belt_achiever" : "deselect_the_belt_achiever");
            // One missing tick means that it is no longer everybody. The other tiles keep theirs,
            // because the handler of "Everybody" acts only on being ticked.
            if (!ticked)
                checkmc->setTicked(false);
            offerCongratulate();
        });
        tiles_.push_back(tile);
    }
    // With nobody to pick, only the way back is offered.
    if (shown == 0) {
        layer.add<ui::NoteCard>("1st-place-medal", "No new belt winners yet.", QPointF(400, 230));
        return;
    }
    checkmc = layer.add<ui::TickBox>("checkmc", "Everybody", QRectF(290, 394, 200, 66));
    checkmc->setTicked(true);
    checkmc->onChange([this](bool ticked) {
        if (ticked) {
            key::tarvin->attrack("reselect_all_the_belt_achiever");
            setAllTicked(true);
            offerCongratulate();
        }
    });
    proceedmc =
        layer.add<ui::Button>("proceedmc", "Congratulate", QRectF(520, 394, 264, 66), ui::Primary, "party-popper");
    proceedmc->onTap([this] {
        key::tarvin->attrack("congratulate_clicked");
        playFrom("co");
    });
}

/// With nobody ticked there are no wishes to send, so Congratulate waits for a tick.
void congscreenmc_299::offerCongratulate() {
    // An empty Ref counts as not ticked, so the list may hold tiles that are gone.
    const bool anyTicked =
        std::ranges::any_of(tiles_, [](const Ref<ui::TickBox>& tile) { return tile && tile->isTicked(); });
    if (proceedmc)
        proceedmc->setAvailable(anyTicked);
}

void congscreenmc_299::setAllTicked(bool ticked) {
    for (const Ref<ui::TickBox>& tile : tiles_)
        if (tile)
            tile->setTicked(ticked);
}

// `loaded` tells that the photo is settled, not that it arrived: it is called after a good load,
// after a failed one, and when there is no address to load from. sendWhenReady() depends on this,
// since a path without the call would keep the card waiting for ever.
CardPhoto::CardPhoto(QRectF box, const QString& fromServer, bool signedIn, std::function<void()> loaded)
    : ui::Panel(box, ui::tint, box.width() / 2) {
    auto& picture = addNamed<Picture>("imgclip", "bust-in-silhouette", rect());
    picture.maskToBox(box.width() / 2);
    const QString address = signedIn ? serverPictureAddress(fromServer) : QString();
    if (address.isEmpty()) {
        // The drawn face stands in at once, rather than a wait for a picture that will not come.
        if (loaded)
            life().after(0, loaded);
        return;
    }
    picture.load(address, [&picture, loaded](bool ok) {
        if (ok)
            picture.setCovering();
        if (loaded)
            loaded();
    });
}

congratulatemc_370::congratulatemc_370() : Clip(stageRect) {
    // The flags live in the registry and outlast a card. They have to be "no" before the next
    // card's photos start, or a leftover "yes" would let the capture run too early.
    at(1, [] {
        key::simgloaded = "no";
        key::rimgloaded = "no";
    });
    during(2, cardShown, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        congmc = layer.addNamed<congscreen_371>("congmc");
        constexpr double shown = 0.66;
        congmc->setTransformOriginPoint({0, 0});
        congmc->setScale(shown);
        // Scaling from the top left corner makes this position the visible corner: 700 * 0.66 is
        // 462 wide, so x is 400 - 231 = 169 and the card is centred on x 400.
        congmc->setPos(400 - cardSize.width() * shown / 2, 34);
        ui::popIn(*congmc);
    });
    stopAt(cardShown, [this] {
        filename = pictureFileName({key::s_id(), key::s_id(), QString::number(between(10000, 99999)), "congratulate"});
    });
    during(cardShown, cardShown, [this](Layer& layer) { sendWhenReady(layer); });
}

congscreen_371::congscreen_371() : ui::Panel(QRectF(QPointF(), congratulatemc_370::cardSize), ui::paper, 30, 8) {
    const double width = congratulatemc_370::cardSize.width();
    add<ui::Panel>(QRectF(0, 0, width, 90), ui::violet, 30);
    addNamed<Text>("msg1", "Congratulations " + key::rname(), QRectF(20, 10, 660, 70), ui::title(38, ui::white));
    // This photo is fetched only for a signed-in user, the one on the right in any case; either
    // way its flag turns to "yes".
    addNamed<CardPhoto>("smc", QRectF(80, 110, 160, 160), key::simage(), key::loggedin(),
                        [] { key::simgloaded = "yes"; });
    addNamed<CardPhoto>("rmc", QRectF(460, 110, 160, 160), key::rimage(), true, [] { key::rimgloaded = "yes"; });
    add<Picture>("party-popper", QRectF(300, 140, 100, 100));
    // Up to three lines for each name, so that a long one stays readable on the shrunken card.
    addNamed<Text>("sname", key::sname(), QRectF(16, 276, 328, 98), ui::title(26));
    addNamed<Text>("rname", key::rname(), QRectF(356, 276, 328, 98), ui::title(26));
    addNamed<Text>("msg2", key::congratulatemsg(), QRectF(40, 374, 620, 38), ui::body(26));
    // Anything but the exact text "true" ends the card here, without the row of earlier
    // congratulators.
    if (key::showlist != "true")
        return;
    addNamed<Text>("mcf", "Also congratulated by", QRectF(40, 410, 620, 30), ui::body(24, ui::muted));
    // Photos and names are two separate lists that belong together by position.
    const Fields photos = Fields::split(key::congratulatedimglist(), "^-^");
    const Fields names = Fields::split(key::congratulatednamelist(), "^-^");
    // The names keep clear of the card's bottom edge.
    auto& row = addNamed("listcontainer", QRectF(0, 440, 0, 88));
    const int count = std::min(photos.size(), mostCongratulators);
    for (int index = 0; index < count; ++index) {
        auto& tile = row.addNamed("congimgmc" + QString::number(index), QRectF(index * 84, 0, 80, 88));
        // Congratulators' photos do not hold up the card.
        tile.add<CardPhoto>(QRectF(12, 0, 56, 56), photos[index], key::loggedin());
        tile.addNamed<Text>("name_txt", names[index], QRectF(0, 56, 80, 32), ui::body(24));
    }
    // Tiles are 84 apart but 80 wide, so the last gap is taken off: six tiles give 500, and the
    // row starts at x 100 of the card's 700.
    const double rowWidth = count * 84 - 4;
    row.setBox(QRectF(350 - rowWidth / 2, 440, rowWidth, 88));
}

void congratulatemc_370::sendWhenReady(Layer& layer) {
    auto& button = layer.add<ui::Button>("velmora_btnmc", "Back to chapters", QRectF(270, 404, 260, 62));
    button.hide();
    button.onTap([] { moveMainRoot(root::chc); });
    // The callback has to cancel its own job, which exists only after every() returns, so the two
    // share the handle through this pointer.
    const auto poll = std::make_shared<Job>();
    *poll = layer.every(100, [this, &button, poll] {
        if (key::simgloaded != "yes" || key::rimgloaded != "yes")
            return;
        // Cancelled before the work starts, so that one card is captured and uploaded once.
        poll->cancel();
        // Has to come before uploadCapture(), which sends the latest capture.
        createfbimage(*congmc, cardSize);
        uploadCapture(
            settings().secondBasePath() + "sharecongratulateimg.php",
            {{"filename", filename}, {"sid", key::s_id}, {"rid", key::r_id}, {"congratsvar", key::congratsvar}});
        // Shown as soon as the upload is started, without waiting for its answer.
        button.show();
        ui::popIn(button);
    });
}

ucongrs_panel_mcz_891::ucongrs_panel_mcz_891(Action accepted) : ui::Dialog("party-popper", "You were congratulated!") {
    // The count is a random draw from 4 to 12. It is kept in the registry so that the number shown
    // here is also the one that congrats_screen_mcz_890 sends after the tap.
    key::congcount = between(4, 12);
    auto& number = card.addNamed<Text>("num_txt", "0", addRow(70), ui::title(56, ui::violet));
    ui::countUp(number, 0, key::congcount(), 700);
    addMessage(congratulatorsLine(key::cong_nameArr(), between(1, 5)), "names_txt");
    addButton("acpt_btn", "Thank you!").onTap(std::move(accepted));
}

congrats_screen_mcz_890::congrats_screen_mcz_890() : Clip(stageRect) {
    label("exit", 24);
    during(2, 23, [this](Layer& layer) {
        layer.addNamed<ucongrs_panel_mcz_891>("congrts_panel", [this] {
            net::send(net::Form("sendcongratscount.php", {{"stud_id", key::stud_id}, {"congcount", key::congcount}})
                          .alsoInQuery()
                          .asXml());
            playFrom("exit");
        });
    });
    // Set on reaching this state, before the student has tapped anything; the count is sent only
    // with the tap.
    stopAt(23, [] { key::showcongpopup = "no"; });
    during(24, 30, [](Layer& layer) { ui::confetti(layer, 40); });
    at(30, [this] { jumpTo(1); });
}

flobj::flobj(QRectF box, int counter, const QString& fbid, const QString& fbname, const QString& fbimg)
    : Clip(box), counter(counter), fbid(fbid), fbname(fbname), fbimg(fbimg) {
    during(2, 2, [this](Layer& layer) {
        auto& tile = layer.add<ui::Panel>(rect(), ui::paper, 16, 4);
        // `this->` picks the members. The constructor's parameters of the same names are
        // references that need not last until this state is built.
        tile.add<CardPhoto>(QRectF(8, 8, 48, 48), this->fbimg, true);
        tile.addNamed<Text>("name_txt", this->fbname, QRectF(64, 4, rect().width() - 70, 56), ui::body(18).left());
    });
}

} // namespace velmora
