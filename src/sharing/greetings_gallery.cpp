/*
 * Fetches the list of greetings, shows it as scrolling tiles, and opens the chosen card as a
 * loaded module that is then captured for sharing. readList() fills the registry arrays and moves
 * to state 5; a tap there stores its index in key::sgrc and moves to state 7, where loadCard()
 * reads it. Once the module has delivered its card, state 10 runs showCard(). The layer card_
 * spans states 7 to 10, so the card, its Back button and the share panel live on it together.
 */
#include "sharing/greetings_gallery.h"

#include "contracts/back_key.h"
#include "contracts/greeting_card.h"
#include "contracts/shell_root.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "platform/storage/xml_lists.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/capture.h"

namespace velmora {
namespace {

constexpr int fetching = 3, list = 5, loadgr = 7, shown = 10;
constexpr int tileEveryMs = 100;
constexpr double rowStep = 98;
/// The card, 480 x 800, fitted to the stage's height.
constexpr double cardScale = 0.56;
// At 0.56 the card is 268.8 wide and 448 high, so it starts at x 265.6, centred on x 400, and ends
// at y 464.
constexpr QPointF cardPlace{400 - 240 * cardScale, 16};
constexpr QRectF sharePanel{578, 150, 206, 200};

} // namespace

// A centre that is empty or "none" is left out. "Sunrise" and "Diwali" give "Sunrise Wishes You
// Happy Diwali!".
QString greetingWish(const QString& centre, const QString& festival) {
    const QString wish = "Wishes You Happy " + festival + "!";
    return centre.isEmpty() || centre == "none" ? wish : centre + " " + wish;
}

grthumbmc::grthumbmc(QRectF box, int counter, const QString& grtitle, const QString& grimg, bool gravail)
    : Clip(box), counter(counter), grtitle(grtitle), grimg(grimg), gravail(gravail),
      grthumbclip_(add<ui::Panel>(rect(), ui::paper, 18, 5)
                       .add<ui::Panel>(QRectF(10, 6, 48, 80), ui::tint, 8)
                       .addNamed<Picture>("grthumbclip", "", QRectF(0, 0, 48, 80))) {
    add<Text>(grtitle, QRectF(72, 8, box.width() - 250, 76), ui::title(26).left());
    during(2, 2, [this](Layer& layer) {
        layer.add<Text>("Open", QRectF(size().width() - 170, 20, 150, 52), ui::title(22, ui::blue).right());
    });
    during(3, 3, [this](Layer& layer) {
        setOpacity(0.6);
        layer.add<Text>("Coming soon", QRectF(size().width() - 190, 20, 170, 52), ui::body(20, ui::muted).right());
    });
}

// A tile that is not available says so at once, without waiting for its picture. An available one
// shows "Open" only after its picture has loaded.
void grthumbmc::loadgrimg() {
    grthumbclip_.load(grimg, [this](bool loaded) {
        if (loaded)
            jumpTo(gravail ? 2 : 3);
    });
    if (!gravail)
        jumpTo(3);
}

festival_grtingsList_168::festival_grtingsList_168(QRectF window, std::function<void(int)> chosen)
    : ui::ScrollList(window) {
    if (key::totalgr() == 0)
        content.add<ui::NoteCard>("love-letter", "There are no greetings yet.", rect().center());
    // The counter and the job's handle are shared with the callback, which goes on running after
    // the constructor has returned: it adds one tile per call and cancels itself when the index
    // reaches totalgr.
    auto added = std::make_shared<int>(0);
    const auto tiles = std::make_shared<Job>();
    *tiles = life().every(tileEveryMs, [this, added, tiles, chosen = std::move(chosen)] {
        const int index = *added;
        if (index >= key::totalgr())
            return tiles->cancel();
        ++*added;
        const QString stem = key::grPathArray[index];
        // The stem comes from the fetched list and becomes part of an address. One that
        // isPlainName() refuses gets an empty picture address and counts as not available, so it
        // takes no tap.
        const bool safe = isPlainName(stem);
        const bool available = safe && key::grAvailArray[index] == "yes";
        auto& tile = content.addNamed<grthumbmc>(
            "grthumbmc" + QString::number(index), QRectF(0, 1000, size().width() - 16, rowStep - ui::controlGap), index,
            key::grListArray[index], safe ? settings().basePath() + "greetings/" + stem + ".png" : QString(),
            available);
        tile.loadgrimg();
        // Tiles start at y 1000 and rise to their row: index 2 comes to rest at 196, and the
        // content is then 294 long.
        life().tween(tile, {.y = rowStep * index, .ms = 400});
        setContentLength(rowStep * (index + 1));
        if (available)
            tile.onTap([chosen, index] { chosen(index); });
    });
}

greetinggal_mc_167::greetinggal_mc_167() : Clip(stageRect) {
    label("showgrlist", list);
    label("loadgr", loadgr);
    at(1, [this] { key::grbase = this; });
    during(2, shown, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    fetching_ = during(2, fetching, [this](Layer& layer) {
        layer.add<ui::WaitingCover>("Fetching the greetings..");
        layer.add<ui::RoundButton>("close_btnmc1", ui::Glyph::Back).onTap([this] { closeList(); });
    });
    stopAt(fetching, [this] {
        key::sgrc = 0;
        net::ask(*fetching_, net::get("greetings/greetingslist.xml"),
                 [this](const net::Reply& reply) { readList(reply.bytes); });
    });
    during(list, list, [this](Layer& layer) { buildList(layer); });
    stopAt(list, [] { key::backkeypos = "greetinglist"; });
    card_ = during(loadgr, shown, [this](Layer& layer) { loadCard(layer); });
    stopAt(loadgr);
    stopAt(shown, [this] { showCard(); });
}

void greetinggal_mc_167::readList(const QByteArray& bytes) {
    const auto lists = readXmlLists(bytes);
    // Without a total the registry is left as it was and the screen stays at state 3, with its
    // Back button.
    if (!lists.contains("total"))
        return;
    // Only the cards that every column describes.
    const std::array columns{lists.value("grlist"), lists.value("grpath"), lists.value("grid"), lists.value("gravail")};
    int total = std::max(0, lists.value("total").whole(0));
    // The lists are read with one common index, so the shortest decides: a total of 12 with
    // columns of 12, 12, 11 and 12 gives 11. A negative total has already become 0.
    for (const Fields& column : columns)
        total = std::min(total, column.size());
    key::totalgr = total;
    key::grListArray = columns[0].texts().mid(0, total);
    key::grPathArray = columns[1].texts().mid(0, total);
    key::grIdArray = columns[2].texts().mid(0, total);
    key::grAvailArray = columns[3].texts().mid(0, total);
    playFrom("showgrlist");
}

void greetinggal_mc_167::buildList(Layer& layer) {
    ui::addPage(
        layer, "Festival greetings", [this] { closeList(); }, "close_btnmc1");
    layer.addNamed<festival_grtingsList_168>("contaier", ui::Page::content, [this](int index) {
        key::sgrc = index;
        playFrom("loadgr");
    });
}

void greetinggal_mc_167::loadCard(Layer& layer) {
    const int chosen = key::sgrc();
    // Prepared here for the share buttons, which read it from the registry when they are tapped.
    key::grwappmsg = greetingWish(key::tutionname(), key::grListArray[chosen]);
    // Cleared so that the card opened before is not taken for this one while it loads.
    key::sgr = nullptr;
    menuShown_ = false;

    auto& loading = layer.addNamed<ui::Panel>("loadingmc", around({400, 240}, 300, 120), ui::shade);
    loading.add<ui::Spinner>(QRectF(20, 36, 48, 48));
    loading.add<Text>("Opening the card..", QRectF(76, 0, 214, 120), ui::title(22, ui::white));
    grcontainer = layer.addNamed("grcontainer", QRectF(cardPlace, GreetingCard::size));
    grcontainer->setTransformOriginPoint({0, 0});
    grcontainer->setScale(cardScale);
    grcontainer->onTap([this] { toggleMenu(); });
    close_btnmc = layer.add<ui::RoundButton>("close_btnmc", ui::Glyph::Back);
    close_btnmc->onTap([this] { playFrom("showgrlist"); });

    const QString stem = key::grPathArray[chosen];
    // A refused name stops here, and a card that fails to load stops in the callback below. Both
    // leave the loading panel and the Back button up and never reach state 10.
    if (!isPlainName(stem))
        return;
    modules::load<GreetingCard>(layer, settings().basePath() + "greetings/" + stem + modules::extension, *grcontainer,
                                [this](GreetingCard* card) {
                                    if (!card)
                                        return;
                                    key::sgr = card;
                                    // The card gets its details before state 10 is entered,
                                    // because showCard() captures it straight away.
                                    card->setvars(this, key::tutionname(), key::paytmphone(), key::tutionlocation());
                                    playFrom(shown);
                                });
}

void greetinggal_mc_167::showCard() {
    Layer& layer = *card_;
    key::backkeypos = "greeting";
    // Takes the card at its full 480 x 800, and before the share panel is built.
    createfbimage(*grcontainer, GreetingCard::size);
    if (Node* loading = layer.find("loadingmc"))
        loading->hide();

    share_grtng = layer.addNamed<ui::Panel>("share_grtng", sharePanel, ui::paper, 22, 5);
    share_grtng->add<Text>("Share your card", QRectF(10, 8, 186, 36), ui::title(20));
    auto& messenger =
        share_grtng->add<ui::Button>("share_btnmc", "WhatsApp", QRectF(12, 52, 182, 60), ui::green, "speech-balloon");
    auto& social = share_grtng->add<ui::Button>("fbshare_btnmc", "Facebook", QRectF(12, 124, 182, 60), ui::blue,
                                                "globe-with-meridians");
    messenger.onTap([] { key::tarvin->onClick_ShareGreeting(key::sbd(), key::grwappmsg()); });
    social.onTap([] { key::tarvin->onClick_ShareGreetingFb(key::sbd(), key::grwappmsg()); });

    auto& imgpreparingmc = layer.addNamed<ui::Notice>("imgpreparingmc", "check-mark-button", "Your card is ready!",
                                                      QRectF(560, 380, 230, 60));
    imgpreparingmc.hide();
    // Starts at the stage's right edge; the notice stays hidden until the panel has arrived.
    share_grtng->setX(stageRect.width());
    layer.tween(*share_grtng, {.x = sharePanel.x(), .ms = 400, .done = [&imgpreparingmc] {
                                   imgpreparingmc.show();
                                   ui::popIn(imgpreparingmc);
                               }});
    menuShown_ = true;
}

void greetinggal_mc_167::toggleMenu() {
    // The tap is wired in loadCard(), when the share panel for this card does not exist yet, so
    // taps before state 10 are ignored.
    if (!isAt(shown))
        return;
    menuShown_ = !menuShown_;
    // Hiding moves Back off to the left and the panel past the right edge, which leaves the card
    // alone on the stage; the next tap brings both back.
    card_->tween(*close_btnmc, {.x = menuShown_ ? ui::RoundButton::topLeft.x() : -100, .ms = 400});
    card_->tween(*share_grtng, {.x = menuShown_ ? sharePanel.x() : stageRect.width() + 20, .ms = 400});
    if (Node* ready = card_->find("imgpreparingmc"))
        ready->setVisible(menuShown_);
}

// Serves the Back buttons of both the waiting cover and the list. The keys are set before
// viewTeachersPanel(), so that whatever it starts finds them in place.
void greetinggal_mc_167::closeList() {
    key::backkeypos = "teacher_panel";
    key::savestuddata = "yes";
    key::tarvin->viewTeachersPanel();
    jumpTo(1);
}

} // namespace velmora
