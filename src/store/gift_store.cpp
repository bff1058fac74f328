/*
 * Runs the gift store on a timeline that waits for the categories, lists them, waits for the gifts
 * of the chosen one and shows these as a carousel. Replies and taps move it on, and the views are
 * built from parallel lists under key::, where one index stands for one category, gift or buyer. A
 * tap on a buy button goes to storemc_211::btn_click, which opens either the confirmation or the
 * notice of too few coins. The confirmation calls buystoreobj, which sends the purchase and, on
 * success, takes the price off the balance.
 */
#include "store/gift_store.h"

#include "contracts/back_key.h"
#include "contracts/level_play.h"
#include "contracts/main_screens.h"
#include "contracts/reports.h"
#include "contracts/store.h"
#include "platform/net/net.h"
#include "registry/keys/account.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "registry/keys/store.h"
#include "store/list_retry.h"
#include "store/purchase.h"
#include "store/store_rules.h"

namespace velmora {

namespace {

constexpr QRectF carouselWindow{0, 78, 800, 362};
constexpr int categoryTitles = 8;

void storeColumn(const ListKey& key, const store::ListTable& table, const QString& name) {
    key = table.column(name);
}

/// Empties the lists, then fills them from fields 1 on of a "success" reply. Gives whether it was one.
bool storeBuyerLists(const net::Reply& reply, std::initializer_list<const ListKey*> lists) {
    // Emptied before the reply is judged, so a refusal leaves no buyers of an earlier request
    // behind. The category frame depends on this: an empty gbuyerstudidsArr means no strip.
    for (const ListKey* list : lists)
        list->clear();
    const Fields fields = reply.fields();
    if (!fields.success())
        return false;
    int field = 1;
    // The order of the lists is the order of the reply's fields: for loadrecentbuys, field 1 fills
    // the names, 2 the dates, 3 the student ids and 4 whom the gift was for.
    for (const ListKey* list : lists)
        *list = fields.list(field++, ",");
    return true;
}

/// Up to three of the latest buyers of one gift, or an invitation to be the first.
class recentobuyers_thumbs_228 : public Clip {
public:
    explicit recentobuyers_thumbs_228(QRectF box) : Clip(box) {
        // Frame 1 draws nothing; the buyers are built when storebtnmc moves the clip to frame 2,
        // once the lists hold this gift's reply.
        stopAt(2);
        during(2, 2, [this](Layer& layer) { build(layer); });
    }

private:
    void build(Layer& layer) {
        const Fields ids = key::obuyerstudidsArr();
        if (ids[0] == "none" || ids.isEmpty()) {
            auto& message = layer.addNamed<Text>("msg_txt", "Be the first to buy!", rect(), ui::title(22, ui::violet));
            ui::fadeIn(message);
            return;
        }
        const int shown = std::min(ids.size(), 3);
        // In the gift's card the box is 632 wide, so each tile gets 204 with 10 between: they
        // start at 0, 214 and 428, and the third ends at 632.
        const double tileWidth = (size().width() - 20) / 3;
        for (int counter = 0; counter < shown; ++counter) {
            // Copied for the tap, because the gifts share these lists and a later reply may fill
            // them with another gift's buyers.
            const QString student = ids[counter];
            auto& tile =
                layer.add<ui::Slab>(QString("giftbuyerbtnmc1_%1").arg(counter + 1),
                                    QRectF(counter * (tileWidth + 10), 0, tileWidth, size().height()), ui::tint, 14);
            const QStringList lines{key::obuyerstudnameArr[counter], key::obuyerstudschoolArr[counter],
                                    key::obuyerstudstateArr[counter]};
            const QStringList names{"name_txt", "school_txt", "state_txt"};
            for (int line = 0; line < 3; ++line)
                tile.face.addNamed<Text>(names[line], lines[line], QRectF(10, 6 + line * 22, tileWidth - 20, 22),
                                         line == 0 ? ui::title(18) : ui::body(16, ui::muted));
            tile.onTap([student] { openProfileOf(student); });
            ui::popIn(tile, 80 * counter);
        }
    }
};

/// Shows a tile's stock as gone, in place of its buy button.
class outofstockmc_230 : public Clip {
public:
    explicit outofstockmc_230(QRectF box) : Clip(box) {
        stopAt(2);
        during(2, 2, [this](Layer& layer) {
            auto& marker = layer.add<ui::Panel>(rect(), ui::red, 18, 4);
            marker.add<Text>("Out of stock", marker.rect(), ui::title(24, ui::white));
            ui::popIn(marker);
        });
    }
};

/// The latest purchases across the store: who bought, when, and for whom.
class recentbuyers_thumbs_232 : public Clip {
public:
    recentbuyers_thumbs_232() : Clip(QRectF(12, 376, 776, 96)) {
        at(2, [this] { raise(); });
        stopAt(2);
        during(2, 2, [this](Layer& layer) {
            layer.add<ui::Panel>(rect(), ui::shade, 18);
            const int shown = std::min(key::gbuyerstudidsArr.size(), 4);
            for (int counter = 0; counter < shown; ++counter)
                addTile(layer, counter);
        });
    }

private:
    void addTile(Layer& layer, int counter) {
        // Further apart than the artwork's 3 px, so that a finger tells the buyers apart.
        constexpr double gap = 8;
        // With a width of 776 this gives 185 a tile: they start at 6, 199, 392 and 585, and the
        // last ends at 770, as far from the edge as the first.
        const double width = (size().width() - 12 - 3 * gap) / 4;
        auto& tile = layer.add<ui::Slab>(QString("giftbuyerbtnmc_%1").arg(counter + 1),
                                         QRectF(6 + counter * (width + gap), 6, width, 84), ui::paper, 14);
        auto& pdmc = tile.face.addNamed<Picture>("pdmc", "bust-in-silhouette", QRectF(7, 17, 50, 50));
        const QString picture = store::withAmpersands(key::gbuyerimageArr[counter]);
        if (picture != "none" && !picture.isEmpty()) {
            // The picture goes over the silhouette, which is hidden only after a load succeeds, so
            // a buyer whose picture is missing or fails still has a figure.
            auto& imgclip = tile.face.addNamed<Picture>("imgclip", "", QRectF(7, 17, 50, 50));
            imgclip.load(picture, [&pdmc](bool loaded) { pdmc.setVisible(!loaded); });
        }
        const std::array<std::pair<const char*, QString>, 3> lines{
            {{"name_txt", key::gbuyernameArr[counter]},
             {"date_txt", key::gbuyerdateArr[counter]},
             {"for_txt", store::shortRecipientLabel(key::gbuyerforArr[counter])}}};
        for (int line = 0; line < 3; ++line)
            // The three lines keep 8 px from the slab's face all round.
            tile.face.addNamed<Text>(lines[line].first, lines[line].second, QRectF(62, 8 + line * 21, width - 70, 21),
                                     line == 0 ? ui::title(17) : ui::body(16, ui::muted));
        const QString student = key::gbuyerstudidsArr[counter];
        tile.onTap([student] { openProfileOf(student); });
        ui::popIn(tile, 60 * counter);
    }
};

/// The categories, three to a row, that the finger scrolls and taps. Three whole rows fill the list; while the strip
/// of the latest purchases is shown, the list ends above it with two whole rows, and the third lies wholly beneath.
class scthumbsmc_215 : public ui::ScrollList {
public:
    scthumbsmc_215(std::function<void(int counter)> chosen, bool aboveBuyers)
        : ScrollList(QRectF(34, 80, 732, aboveBuyers ? 290 : 392)) {
        const int total = key::storecattot();
        for (int counter = 0; counter < total; ++counter) {
            // Above the strip, rows of 136 start at 6, 152 and 298, so the second ends at 288
            // within the 290 and the third is out of sight. Otherwise rows of 120 start at 6, 136
            // and 266, and the third ends at 386 of 392.
            const QRectF cell = ui::gridCell(counter, 3, QRectF(6, 6, 232, aboveBuyers ? 136 : 120), 10);
            auto& sccatobj = content.add<ui::Tile>(QString("sccatobj_%1").arg(counter + 1), "wrapped-gift",
                                                   key::storecatArr[counter], cell, ui::accent(counter));
            sccatobj.picture.load(key::storecatimgArr[counter]);
            sccatobj.onTap([chosen, counter] { chosen(counter); });
            // The delay stops growing at the ninth tile, at 320 ms, so that a long list does not
            // keep its later tiles waiting.
            ui::popIn(sccatobj, 40 * std::min(counter, 8));
        }
        fitContent();
    }
};

/// The title of the open category. The first eight have one of their own; the others share the store's.
class cattitleimgsmc_220 : public ui::Ribbon {
public:
    explicit cattitleimgsmc_220(int position)
        : Ribbon(position < categoryTitles ? key::storecatArr[position] : QString("Gift Store"), ui::violet,
                 QRectF(180, 10, 360, 56)) {}
};

} // namespace

storeclip_210::storeclip_210() {
    auto& store = addNamed<storemc_211>(Screen::giftStore);
    at(1, [this, &store] {
        key::storeclip = this;
        key::viewpro = "normal";
        store.jumpTo(1);
        ScreenHandle(this).child(Screen::profileViewer).close();
        play();
    });
    stopAt(3);
}

// The frames are the store's states: 3 asks for the categories, 4 for the latest purchases, 5
// lists the categories, 8 asks for one category's gifts, 10 and 11 show them. A request goes out
// on entering its frame and an accepted reply moves on with playFrom, so a waiting frame stays up
// until then. The replies for categories and gifts are dropped when the store is no longer on the
// frame that asked.
storemc_211::storemc_211()
    : Clip(stageRect), confirmbuymsg(addNamed<confirmbuymsg_234>("confirmbuymsg", [this] { buystoreobj(); })),
      notenoughcoinsmsg(addNamed<notenoughcoinsmsg_239>("notenoughcoinsmsg")),
      buysuccessmsg(addNamed<buysuccessmsg_240>("buysuccessmsg")) {
    auto& recentbuyers = addNamed<recentbuyers_thumbs_232>("recentbuyers");
    at(1, [&recentbuyers, this] {
        recentbuyers.jumpTo(1);
        for (Clip* message : std::initializer_list<Clip*>{&confirmbuymsg, &notenoughcoinsmsg, &buysuccessmsg})
            message->jumpTo(1);
    });

    during(2, 11, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    at(3, [this] {
        enterBackPosition("store");
        loadStoreCats();
    });
    during(3, 3, [this](Layer& layer) { addWaiting(layer, "Opening the store.."); });
    stopAt(3);
    label("rb", 4);
    stopAt("rb", [this] { loadrecentbuys(); });
    during(4, 4, [this](Layer& layer) { addWaiting(layer, "Opening the store.."); });
    label("lc", 5);
    during(5, 5, [this, &recentbuyers](Layer& layer) {
        // Read once for both the list's height and the strip, so that the two agree.
        const bool buyersShown = !key::gbuyerstudidsArr().isEmpty();
        addCategoryView(layer, buyersShown);
        if (buyersShown)
            recentbuyers.playFrom(2);
    });
    stopAt("lc");
    label("loadcat", 8);
    at("loadcat", [this] { loadStoreObjects(); });
    during(8, 8, [this](Layer& layer) { addWaiting(layer, "Opening the gifts.."); });
    stopAt("loadcat");
    label("showstore", 10);
    label("cs", 11);
    // One layer spans both frames because the carousel, while it is being built, jumps from
    // "showstore" to "cs"; a layer for frame 10 alone would end at that jump.
    during(10, 11, [this](Layer& layer) { addItemView(layer); });
    stopAt("showstore");
    stopAt("cs");
}

void storemc_211::addWaiting(Layer& layer, const QString& words) {
    layer.add<ui::Ribbon>("Gift Store");
    layer.add<ui::CloseButton>("close_btnmc1", ui::RoundButton::topRight).onTap([this] { closeClicked(); });
    auto& spinner = layer.add<ui::Spinner>(around({400, 240}, 80, 80));
    layer.add<Text>(words, QRectF(200, 290, 400, 40), ui::title(22));
    ui::fadeIn(spinner);
}

void storemc_211::addCategoryView(Layer& layer, bool aboveBuyers) {
    layer.add<ui::Ribbon>("Gift Store");
    layer.add<ui::Pill>("coin", key::totalcoins.text(), QRectF(14, 14, 170, 50))
        .label.setStyle(ui::title(22, ui::white));
    layer.add<ui::CloseButton>("close_btnmc1", ui::RoundButton::topRight).onTap([this] { closeClicked(); });

    layer.addNamed<scthumbsmc_215>(
        "catthumbs",
        [this](int counter) {
            key::storecatcounter = counter;
            playFrom("loadcat");
        },
        aboveBuyers);
}

void storemc_211::addItemView(Layer& layer) {
    layer.addNamed<cattitleimgsmc_220>("cattitleimgsmc", key::storecatcounter());
    layer.add<ui::RoundButton>("back_btn1", ui::Glyph::Back).onTap([this] { back1Clicked(); });
    auto& coins = layer.add<ui::Pill>("coin", key::totalcoins.text(), QRectF(550, 14, 176, 50));
    coins.label.setStyle(ui::title(20, ui::white));
    coins.label.setObjectName("coins_txt");
    // Kept so that buystoreobj can refresh the shown balance; it tests this first, as the view may
    // be gone when the reply comes.
    coinsText_ = coins.label;
    auto& counterText = layer.addNamed<Text>("numoftotq_txt", "", QRectF(300, 440, 200, 36), ui::title(22));
    auto& window = layer.addNamed("pmask", carouselWindow);
    window.maskToBox();
    window.addNamed<storethumbsmc_222>("storethumbsmc", *this, counterText);
    layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onTap([this] { closeClicked(); });
}

void storemc_211::loadStoreCats() {
    net::download(life(), net::get("store/app_giftcatlist.xml").url, [this](const net::Reply& reply) {
        const store::ListTable table = store::readCategories(reply.bytes);
        // No rows from a reply that is not ok leaves the waiting view up, while an ok reply with
        // no rows opens an empty list.
        if (!isAt(3) || (table.rows == 0 && !reply.ok))
            return;
        key::storecattot = table.rows;
        storeColumn(key::storecatidArr, table, "catidArr");
        storeColumn(key::storecatArr, table, "catlistArr");
        storeColumn(key::storecatimgArr, table, "catimgArr");
        key::storecatcounter = 0;
        playFrom("lc");
    });
}

void storemc_211::loadStoreObjects() {
    const QString category = key::storecatidArr[key::storecatcounter()];
    // A category id of 7 asks for "store/gift_7_store.xml".
    const QString file = "store/gift_" + category + "_store.xml";
    net::download(life(), net::get(file).url, [this](const net::Reply& reply) {
        if (!isAt("loadcat") || !reply.ok)
            return;
        const store::ListTable table = store::readGifts(reply.bytes);
        key::storeobjtot = table.rows;
        storeColumn(key::storeobjnameArr, table, "objname");
        storeColumn(key::storeobjpathArr, table, "objpath");
        storeColumn(key::storeobjpriceArr, table, "objprice");
        storeColumn(key::storeobjidArr, table, "objid");
        storeColumn(key::storeobjstockArr, table, "objstock");
        playFrom("showstore");
    });
}

// Sends nothing: it notes the gift in the buyobj keys, which buystoreobj reads after the
// confirmation, and picks the message to open. The position counts from 0 in the gift lists, as
// the carousel passes it.
void storemc_211::btn_click(int position) {
    key::buyobjcat = key::storecatArr[key::storecatcounter()];
    key::buyobjcatid = key::storecatidArr[key::storecatcounter()];
    key::buyobjcoins = toNumber(key::storeobjpriceArr[position]);
    key::buyobjid = toNumber(key::storeobjidArr[position]);
    if (store::pays(key::totalcoins.text(), key::buyobjcoins.number())) {
        confirmbuymsg.oname = key::storeobjnameArr[position];
        confirmbuymsg.opath = key::storeobjpathArr[position];
        confirmbuymsg.oprice = key::storeobjpriceArr[position];
        confirmbuymsg.playFrom(2);
    } else {
        notenoughcoinsmsg.price = QString::number(key::buyobjcoins());
        notenoughcoinsmsg.playFrom(2);
    }
}

void storemc_211::buystoreobj() {
    key::buyobjfor = confirmbuymsg.recipient();
    struct Purchase {
        QString student, gift, category, recipient;
        int price;
        bool share;
        bool loggedIn;
    };
    // A copy of what was bought, since the keys and the message may hold another gift, student or
    // choice by the time the reply comes.
    const Purchase purchase{key::stud_id(),   confirmbuymsg.oname, key::buyobjcat(),
                            key::buyobjfor(), key::buyobjcoins(),  confirmbuymsg.sharestatus == "yes",
                            key::loggedin()};
    // The same six pairs go in the query and in the form's body, so a change to one belongs in the
    // other too.
    const net::Pairs query{{"stud_id", key::stud_id},  {"objid", key::buyobjid()},     {"objcoins", key::buyobjcoins()},
                           {"objfor", key::buyobjfor}, {"objcatid", key::buyobjcatid}, {"app_source", "mobile"}};
    const net::Request request = net::Form("buyvelmoragifts.php", {{"stud_id", key::stud_id},
                                                                   {"objid", key::buyobjid()},
                                                                   {"objcatid", key::buyobjcatid},
                                                                   {"objcoins", key::buyobjcoins()},
                                                                   {"objfor", key::buyobjfor},
                                                                   {"app_source", "mobile"}})
                                     .withQuery(query)
                                     .asXml();
    buysuccessmsg.jumpTo(5);
    // The balance and the share follow the reply even when the store was left before it came.
    const auto kept = [purchase](const net::Reply& reply) {
        // The price comes off only for the student who bought: if another account is in force when
        // the reply comes, key::totalcoins is that account's balance and stays as it is.
        if (!Fields::split(reply.text(), ",").success() || key::stud_id() != purchase.student)
            return;
        key::totalcoins -= purchase.price;
        // Coin saves made while this one waited carry balances from before the price was paid, and would undo it.
        if (key::level_saves)
            key::level_saves->savecoins();
        // Goes by the sign-in state at the moment of purchase, not at that of the reply.
        if (!purchase.loggedIn || !key::share_counters)
            return;
        if (purchase.share)
            key::share_counters->sharefbgiftpurchased("gift_purchased", purchase.gift, purchase.category,
                                                      purchase.recipient);
        else
            key::share_counters->updatecountNotShared("gift_not_shared");
    };
    const auto shown = [this](const net::Reply& reply) {
        const Fields fields = Fields::split(reply.text(), ",");
        if (fields.success()) {
            if (coinsText_)
                coinsText_->setText(key::totalcoins.text());
            return buysuccessmsg.playFrom(2);
        }
        // A refusal gives its reason after "-$-".
        buysuccessmsg.refusal = reply.fields()[1];
        buysuccessmsg.jumpTo("no");
    };
    net::save(buysuccessmsg.waiting, request, shown, kept);
}

void storemc_211::loadrecentbuys() {
    const net::Request request =
        net::Form("getrecentproducts_app.php", {{"recentproducts", "yes"}, {"ipcountry", key::ipcountry}})
            .alsoInQuery()
            .asXml();
    net::ask(life(), request, [this](const net::Reply& reply) {
        if (storeBuyerLists(reply,
                            {&key::gbuyernameArr, &key::gbuyerdateArr, &key::gbuyerstudidsArr, &key::gbuyerforArr})) {
            recentTries_ = 0;
            return playFrom("lc");
        }
        // Given up, the categories show without the strip.
        store::askAgainOrGiveUp(
            life(), recentTries_, [this] { loadrecentbuys(); }, [this] { playFrom("lc"); });
    });
}

void storemc_211::closeClicked() {
    // With callfromane set, closing also runs the phone's back key handler. The position is set to
    // "store" before the call, so that it is in place when the handler runs, and the flag is
    // cleared, so that the next close takes the plain way. The store returns to frame 1 in both
    // cases.
    if (key::callfromane()) {
        key::backkeypos = "store";
        key::callfromane = "no";
        key::back_key->phoneBackClicked();
    }
    jumpTo(1);
}

storebtnmc::storebtnmc(int counter, QRectF box)
    : Clip(box), counter(counter), btn(addNamed("btn", rect())),
      bnbtn(add<ui::Button>("bnbtn", "Buy it", QRectF(330, 150, 240, 64), ui::Primary, "shopping-bags")),
      imgclip_(addNamed<Picture>("imgclip", "", QRectF(84, 22, 226, 226))),
      name_(addNamed<Text>("name_txt", "", QRectF(330, 20, 390, 54), ui::title(30).left())),
      price_(add<ui::Pill>("coin", "", QRectF(330, 84, 180, 52), ui::tint)),
      stock_(add<ui::Pill>("package", "", QRectF(522, 84, 196, 52), ui::tint)),
      outofstockmc_(addNamed<outofstockmc_230>("outofstockmc", QRectF(330, 150, 240, 64))),
      recentbuyers_(addNamed<recentobuyers_thumbs_228>("recentbuyers", QRectF(84, 264, 632, 84))) {
    // The card goes under everything the constructor made.
    auto& card = add<ui::Panel>(QRectF(60, 0, 680, 358), ui::paper, 26, 6);
    card.setZValue(-1);
    // btn covers the whole tile to catch swipes. At -0.5 it lies over the card at -1 but under the
    // buy button, which would otherwise lose its taps to it.
    btn.setZValue(-0.5);
    price_.label.setObjectName("price_txt");
    stock_.label.setObjectName("stock_txt");
    for (ui::Pill* pill : {&price_, &stock_})
        pill->label.setStyle(ui::title(22));
    // A tile is filled in two passes. The carousel calls loadobjclip on frame 1, which writes the
    // texts and asks for the picture; once that has loaded, the tile jumps to frame 2, where the
    // texts are written again and the buyers are asked for. A picture that fails leaves the tile
    // on frame 1, so no buyers are asked for.
    stopAt(2, [this] {
        loadobjclip();
        loadoobjrecentbuys();
    });
}

void storebtnmc::loadobjclip() {
    name_.setText(objname);
    price_.label.setText(QString::number(objprice, 'f', 0));
    stock_.label.setText(objstock + " left");
    if (!store::isInStock(objstock)) {
        bnbtn.hide();
        outofstockmc_.jumpTo(2);
    }
    // Without this test the second pass would load the picture again, and its arrival would jump
    // to frame 2 once more.
    if (!isAt(1))
        return;
    imgclip_.load(objpath, [this](bool loaded) {
        if (!loaded)
            return;
        // Any picture will do: the tile gives it its motion.
        ui::popIn(imgclip_);
        life().after(600, [this] { ui::bob(imgclip_, 2, 8); });
        jumpTo(2);
    });
}

void storebtnmc::loadoobjrecentbuys() {
    const net::Request request =
        net::Form("getrecentbuyers_app.php", {{"product_id", objid}, {"ipcountry", key::ipcountry}})
            .alsoInQuery()
            .asXml();
    net::ask(life(), request, [this](const net::Reply& reply) {
        // A refusal leaves the buyers' clip on frame 1 with nothing drawn. A gift without buyers
        // is a different case: a "success" whose ids are "none" or empty brings the invitation to
        // be the first.
        if (!storeBuyerLists(reply, {&key::obuyerstudidsArr, &key::obuyerstudnameArr, &key::obuyerstudschoolArr,
                                     &key::obuyerstudstateArr}))
            return;
        // Built now, before another tile's reply replaces the lists.
        recentbuyers_.jumpTo(2);
    });
}

storethumbsmc_222::storethumbsmc_222(storemc_211& store, Text& counterText)
    : Node(QRectF(0, 0, 800, carouselWindow.height())), store_(store), counterText_(counterText),
      container_(addNamed("container", rect())),
      forward_(add<ui::RoundButton>("la_btnmc", ui::Glyph::Next, QRectF(744, 150, 52, 58))),
      backward_(add<ui::RoundButton>("ra_btnmc", ui::Glyph::Back, QRectF(4, 150, 52, 58))) {
    total_ = key::storeobjtot();
    const QString category = key::storecatArr[key::storecatcounter()];
    const QString categoryId = key::storecatidArr[key::storecatcounter()];
    for (int counter = 0; counter < total_; ++counter) {
        auto& tile = container_.addNamed<storebtnmc>(QString("storebtnmc_%1").arg(counter + 1), counter,
                                                     QRectF(objW * counter, 0, objW, size().height()));
        tile.objname = key::storeobjnameArr[counter];
        tile.objpath = key::storeobjpathArr[counter];
        tile.objprice = toWhole(toNumber(key::storeobjpriceArr[counter]));
        tile.objid = QString::number(toWhole(toNumber(key::storeobjidArr[counter])));
        tile.objstock = key::storeobjstockArr[counter];
        tile.objcat = category;
        tile.objcatid = categoryId;
        // Called last of the setup, as it reads the name, path, price and stock set above.
        tile.loadobjclip();
        tile.bnbtn.onTap([this, counter] { store_.btn_click(counter); });
        tile.btn.onPress([this](Pointer& pointer) { pressX_ = pointer.position.x(); });
        tile.btn.onRelease([this, counter](Pointer& pointer) {
            const double moved = pointer.position.x() - pressX_;
            // A swipe counts from 20 px on: a press at 500 released at 470 moved -30 and brings
            // the next gift, one released at 490 does nothing. The target is reckoned from the
            // tile that was pressed, and the first and last tiles have nothing beyond them to go
            // to.
            if (moved <= -20 && counter != total_ - 1)
                moveTo(counter + 1);
            else if (moved >= 20 && counter != 0)
                moveTo(counter - 1);
        });
    }
    forward_.onTap([this] { leftClicked(); });
    backward_.onTap([this] { rightClicked(); });
    if (total_ > 0) {
        counterText_.setText(QString("1 of %1").arg(total_));
        // Skipped with no gifts: the counter stays blank and the store rests on "showstore".
        store_.jumpTo("cs");
    }
    setbuttonsvisible();
}

// Named for the way the strip slides: it moves left to bring in the next gift, so the Next button
// calls this one and the Back button calls rightClicked.
void storethumbsmc_222::leftClicked() {
    if (doc_ != total_ - 1)
        moveTo(doc_ + 1);
}

void storethumbsmc_222::rightClicked() {
    if (doc_ != 0)
        moveTo(doc_ - 1);
}

void storethumbsmc_222::moveTo(int page) {
    doc_ = page;
    counterText_.setText(QString("%1 of %2").arg(doc_ + 1).arg(total_));
    // Restarted before the new slide, so that one still under way from a quick earlier tap does
    // not pull the container to another place.
    motion_.restart();
    // Tile n stands at objW * n, so this brings it to the left edge of the window: page 2 of 5
    // slides to -2 * objW and the counter reads "3 of 5".
    motion_.tween(container_, {.x = -objW * doc_, .ms = 600, .ease = ease::strongOut});
    setbuttonsvisible();
}

void storethumbsmc_222::setbuttonsvisible() {
    // With no gifts or just one, both buttons are hidden while doc_ is 0, as neither 0 < -1 nor 0
    // < 0 holds.
    backward_.setVisible(doc_ > 0);
    forward_.setVisible(doc_ < total_ - 1);
}

} // namespace velmora
