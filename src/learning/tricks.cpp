/*
 * Shows the grid of maths tricks and plays the chosen one in a separate player screen. The list
 * screen downloads an XML file of tricks, asks the server for their counts and then builds the
 * grid, in that order, since the count request needs the ids from the file. The two screens share
 * their data through registry keys: openTrick fills in the selected trick and opens the player,
 * which derives its paths from those keys on entering state 2. The player loads the trick's module
 * into a slot, keeps a copy of its film in the user's folder, and at the end brings in either a
 * reaction prompt or the closing buttons.
 */
#include "learning/tricks.h"

#include "contracts/back_key.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "contracts/shell_root.h"
#include "funzone/reactions.h"
#include "funzone/star_ratings.h"
#include "learning/shown_entries.h"
#include "platform/display/picture.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "platform/storage/xml_lists.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr QSizeF tileSize{244, 196};
constexpr double tileGap = 2;

QString tricksFolder() {
    return key::basepath() + "tricks_videos/";
}

/// One trick of the grid: its picture, its counts, and a lock when it is not open yet.
class trickbtnmc final : public Clip {
public:
    // When counted is false, the two count texts are never created and their references stay
    // empty, which the picture's callback has to allow for.
    trickbtnmc(int counter, QPointF at, bool counted) : Clip(QRectF(at, tileSize)), counter(counter) {
        const QString name = key::trickNameArray[counter];
        // An empty trickimg marks a name that isPlainName refused; the load below is then skipped
        // and the tile stays in state 1.
        trickimg = isPlainName(name) ? tricksFolder() + name + ".png" : QString();
        totreactions = key::totTreactionsArr[counter];
        trickviews = key::trickopencountArr[counter];

        // State 2 once its picture is in.
        extendTo(2);
        // The card: its upper part opens the trick, and the heart below it, well apart, rates it.
        add<ui::Panel>(rect().adjusted(4, 4, -4, -4), ui::paper, 20, 4);
        btn = add<ui::Slab>("btn", QRectF(10, 10, 224, 122), ui::tint, 16);
        imgclip = addNamed<Picture>("imgclip", "magic-wand", QRectF(82, 14, 80, 80));
        addNamed<Text>("title_txt", key::trickTitleArray[counter], QRectF(16, 94, 212, 34), ui::title(20));
        lnvs = addNamed("lnvs", QRectF(14, 146, 166, 40));
        if (counted) {
            lnvs->add<Picture>("smiling-face-with-heart-eyes", QRectF(0, 6, 28, 28));
            totrections_txt = lnvs->addNamed<Text>("totrections_txt", "", QRectF(32, 0, 40, 40), ui::title(18).left());
            views_txt = lnvs->addNamed<Text>("views_txt", "", QRectF(72, 0, 94, 40), ui::body(18, ui::muted).left());
        } else {
            lnvs->addNamed<Text>("nocounts_txt", "No counts just now", QRectF(0, 0, 166, 40),
                                 ui::body(18, ui::muted).left());
        }
        auto& rating = add<ui::RoundButton>("rating_btn", "red-heart", QRectF(182, 140, 50, 50));
        rating_btn = rating;

        auto& lockmc = addNamed<Clip>("lockmc", rect());
        lockmc.during(2, 2, [](Layer& layer) { layer.add<ui::Badge>("locked", QRectF(180, 10, 54, 54), ui::gold); });
        lockmc.stopAt(2);
        // A locked trick gives up its counts and shows the badge. The lock clip covers the whole
        // tile but has nothing to draw in state 1.
        if (key::trickLockArray[counter] == "yes") {
            lnvs->hide();
            lockmc.jumpTo(2);
        }

        onHover([this](bool over) { life().tween(*this, {.scale = over ? 1.03 : 1, .ms = 150}); });
        if (!trickimg.isEmpty())
            imgclip->load(trickimg, [this](bool loaded) {
                if (!loaded)
                    return;
                // The counts appear together with the picture: both texts are created empty and
                // get their words here.
                if (totrections_txt && views_txt) {
                    totrections_txt->setText(totreactions);
                    views_txt->setText(trickviews + " Views");
                }
                jumpTo(2);
            });
    }

    int counter;
    QString trickimg, totreactions, trickviews;
    Ref<ui::Slab> btn;
    Ref<ui::RoundButton> rating_btn;
    Ref<Picture> imgclip;
    Ref<Node> lnvs;
    Ref<Text> totrections_txt, views_txt;
};

/// The grid of tricks, three to a row.
class tricksthumbsmc_545 final : public ui::ScrollList {
public:
    // The callbacks are copied into each tile's handlers and get the tile's index, which is also
    // the index into the trick lists.
    tricksthumbsmc_545(std::function<void(int)> open, std::function<void(int)> rate, bool counted)
        : ScrollList({16, 84, 740, 388}) {
        // The lists of counts are left out of this limit on purpose: they are empty when the
        // server refuses the counts, and would bring the grid down to 0 tiles.
        const int total = shownEntries(
            key::totaltricks(), {key::trickNameArray.size(), key::trickIdArray.size(), key::trickLockArray.size()});
        for (int index = 0; index < total; ++index) {
            // Index 4 falls in column 1 of row 1, at x = 246 and y = 198.
            const QPointF at((index % 3) * (tileSize.width() + tileGap), (index / 3) * (tileSize.height() + tileGap));
            auto& tile = content.addNamed<trickbtnmc>("trickbtnmc" + QString::number(index), index, at, counted);
            tile.btn->onTap([open, index] { open(index); });
            tile.rating_btn->onTap([rate, index] { rate(index); });
        }
        fitContent(50);
    }
};

/// Tells that a trick is not open yet.
class tricklockmcn_550 final : public Clip {
public:
    // The clip rests in state 1 with nothing shown. Playing from 2 opens the dialog and stops; its
    // button plays on from 3, and reaching 12 returns the clip to rest, ready to be opened again.
    tricklockmcn_550() : Clip(stageRect) {
        stopAt(2);
        during(2, 12, [this](Layer& layer) {
            auto& dialog = layer.add<ui::Dialog>("locked", "This trick is locked");
            dialog.addMessage("Keep practising! It opens soon.");
            dialog.addButton("back_btn", "Back").onTap([this] { playFrom(3); });
        });
        at(12, [this] { jumpTo(1); });
    }
};

/// The player's loading indicator: state 1 while the trick is on its way, 2 once it is in place, and "missing" when it
/// cannot come. While it is on its way the child may go back to the list; a trick that cannot come says so.
class trickloadingmc final : public Clip {
public:
    explicit trickloadingmc(const Action& close) : Clip(stageRect) {
        // The action is captured by value, so the caller's own copy need not outlive the
        // constructor.
        during(1, 1, [close](Layer& loading) {
            loading.add<ui::Badge>("magic-wand", around({400, 210}, 150, 150), ui::tint);
            loading.add<ui::Spinner>(around({400, 340}, 60, 60));
            loading.add<Text>("Getting the trick ready..", QRectF(200, 380, 400, 40), ui::body(22, ui::white));
            loading.add<ui::CloseButton>("stop_btn", ui::RoundButton::topRight).onTap(close);
        });
        // State 2 has no layer of its own, so stopping here takes the indicator out of sight while
        // the trick plays.
        stopAt(2);
        label("missing", 3);
        during(3, 3, [close](Layer& missing) {
            auto& dialog = missing.add<ui::Dialog>("magic-wand", "This trick could not be opened", 520);
            dialog.addMessage("Please try another trick, or this one again later!");
            dialog.addButton("back_btn", "Back to the tricks").onTap(close);
        });
        stopAt(3);
    }
};

} // namespace

tricksmenumc_544::tricksmenumc_544() : Clip(stageRect) {
    at(3, [] { enterBackPosition("tricks_list"); });
    during(2, shown, [](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        auto& ribbon = layer.add<ui::Ribbon>("Maths tricks");
        ui::slideIn(ribbon, {0, -90});
    });
    during(2, waiting, [this](Layer& layer) {
        auto& wand = layer.add<ui::Badge>("magic-wand", around({400, 230}, 150, 150), ui::tint);
        ui::popIn(wand);
        ui::pulse(wand, 2, 600);
        layer.add<ui::Spinner>(around({400, 360}, 60, 60));
        layer.add<Text>("Finding the tricks..", QRectF(200, 400, 400, 40), ui::body(22));
        // The list or its counts may never come: the close button works while they are awaited.
        layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight).onTap([this] { closeList(); });
    });
    // The download starts on reaching this state, where the clip then stops. It goes on when
    // tricksreactionsUpdated plays from "sl".
    during(waiting, waiting, [this](Layer& layer) { loadtricks(layer); });
    stopAt(waiting);

    // The label stands one state before shown, so that playing from it builds the grid first and
    // then comes to rest on shown.
    label("sl", shown - 1);
    stopAt(shown);
    // counted_ is read when this layer is built, so it must be settled before the clip plays from
    // "sl".
    during(shown - 1, shown, [this](Layer& layer) {
        auto& list = layer.addNamed<tricksthumbsmc_545>(
            "tricksthumbs", [this](int index) { openTrick(index); }, [this](int index) { rateTrick(index); }, counted_);
        // A lone trick stands where the full grid would put it, with a word beside it where the sky would be bare.
        if (list.content.childNodes().size() == 1)
            ui::popIn(layer.add<ui::NoteCard>(
                          "clapper-board", "Each trick is a short film. Watch it, then try it on a sum of your own!",
                          QPointF(list.x() + tileSize.width() + 30 + ui::NoteCard::cardSize.width() / 2,
                                  list.y() + ui::NoteCard::cardSize.height() / 2)),
                      300);
        auto& close = layer.add<ui::CloseButton>("close_btnmc", ui::RoundButton::topRight);
        // The close button gets its action on reaching shown; in the state before that, a tap on
        // it does nothing.
        at(shown, [this, &close] { close.onTap([this] { closeList(); }); });
    });
    // The notice and the panel open over the grid, and end with the list whichever way it is left.
    auto& lockedmc = addNamed<tricklockmcn_550>("lockedmc");
    auto& trickratingmc = addNamed<ReactionPanel>("trickratingmc", ReactionPanel::TrickPanel);
    at(1, [&lockedmc, &trickratingmc] {
        lockedmc.jumpTo(1);
        trickratingmc.jumpTo(1);
    });
}

// Serves the close button of the waiting cover and that of the grid. The jump to state 1 comes
// last and also puts away the lock notice and the rating panel.
void tricksmenumc_544::closeList() {
    sound::stopAll();
    key::navigation->backtochapOrtop();
    jumpTo(1);
}

// A failed download leaves the clip in the waiting state, with no tricks stored. After a good one
// the list must be read first, because the count request takes its ids from trickIdArray.
void tricksmenumc_544::loadtricks(Layer& layer) {
    net::download(layer, tricksFolder() + "trickslist.xml", [this, &layer](const net::Reply& reply) {
        if (!reply.ok)
            return;
        getTricksList(reply.bytes);
        gettricksreactionArrays(layer);
    });
}

// QHash::value gives an empty Fields for a name the file lacks. If the names, ids or locks are
// missing, shownEntries therefore brings the grid to no tiles.
void tricksmenumc_544::getTricksList(const QByteArray& file) {
    const QHash<QString, Fields> lists = readXmlLists(file);
    key::totaltricks = lists.value("total").whole(0);
    key::trickTitleArray = lists.value("tricksTitle");
    key::trickNameArray = lists.value("tricksName");
    key::trickIdArray = lists.value("tricksId");
    key::trickLockArray = lists.value("tricksLock");
}

void tricksmenumc_544::gettricksreactionArrays(Layer& layer) {
    // Ids 4, 7 and 9 are sent as "4,7,9", once in the form as topic_ids and once in the query as
    // trickIds.
    const QString ids = key::trickIdArray().texts().join(',');
    const net::Request counts = net::Form("gettricktotalreactions.php", {{"stud_id", key::stud_id}, {"topic_ids", ids}})
                                    .withQuery({{"stud_id", key::stud_id}, {"trickIds", ids}})
                                    .asXml();
    net::ask(layer, counts, [this](const net::Reply& reply) { tricksreactionsUpdated(reply); });
}

void tricksmenumc_544::tricksreactionsUpdated(const net::Reply& reply) {
    // Clearing comes first, so that counts from an earlier visit cannot stand beside the new list
    // when this reply is refused.
    for (const ListKey* list : {&key::totTreactionsArr, &key::reactedornotTArr, &key::trickopencountArr})
        list->clear();
    // Refused counts still show the tricks, which open as well without them.
    const Fields fields = reply.fields();
    counted_ = fields.success();
    if (counted_) {
        // Each field is a comma-separated list that is later read by the trick's index, so its
        // order has to match that of the ids sent.
        key::totTreactionsArr = fields.list(1, ",");
        key::reactedornotTArr = fields.list(2, ",");
        key::trickopencountArr = fields.list(3, ",");
    }
    playFrom("sl");
}

void tricksmenumc_544::openTrick(int index) {
    // Only the exact word "no" opens a trick; any other value brings up the lock notice.
    if (key::trickLockArray[index] != "no")
        return static_cast<Clip*>(find("lockedmc"))->playFrom(2);
    // These keys must be set before the player opens, since it takes its paths, its share button
    // and its reaction prompt from them.
    key::curtrickcounter = index;
    key::selectedTrick = key::trickNameArray[index];
    key::selectedTrickId = key::trickIdArray[index];
    key::curtrickreactiongiven = key::reactedornotTArr[index];
    net::save(net::Form("update_trickopens.php", {{"trick_id", key::selectedTrickId}}).alsoInQuery().asXml());
    mainScreen(Screen::trickmc).open();
}

// The heart of a trick that is not open does nothing. The rating has its own keys, so
// curtrickcounter and selectedTrickId, which belong to the trick last opened, stay as they are.
void tricksmenumc_544::rateTrick(int index) {
    if (key::trickLockArray[index] != "no")
        return;
    key::selectedTrickCounter = index;
    key::ratingtrickid = key::trickIdArray[index];
    if (auto* panel = dynamic_cast<Clip*>(find("trickratingmc")))
        panel->playFrom(2);
}

trickloadermc_561::trickloadermc_561() : Clip(stageRect) {
    at(1, [this] {
        key::trickbase = this;
        key::trickmc = this;
    });
    // The paths are worked out on each pass through this state, as the same player serves every
    // trick. Clearing vid_file_path_ keeps the film of the trick before from being taken for this
    // one's.
    at(2, [this] {
        curtrickVidPath_ = tricksFolder() + key::selectedTrick() + ".mp4";
        curtrickSwfPath_ = tricksFolder() + key::selectedTrick() + "_app" + modules::extension;
        vid_file_path_.clear();
        enterBackPosition("trick_clip");
    });
    stopAt(running);
    during(2, running, [this](Layer& layer) {
        stage_ = layer;
        layer.add<ui::Backdrop>(ui::Night);
        // Leaving a trick that has not come gives the back key back to the list.
        layer.addNamed<trickloadingmc>("lcclip", [this] {
            // The back position is restored only while it is still the one this player entered; if
            // another has been set since, it is left alone.
            if (key::backkeypos() == "trick_clip")
                restoreBackPosition();
            closeTrick();
        });
        layer.addNamed("trickclip", stageRect);
        auto& shade = layer.addNamed<Clip>("shade_mc", stageRect);
        // The buttons come to a column on a card, clear of the trick's last words.
        const bool sharable = key::curtrickcounter() < settings().trickVideos().size();
        // The card's height follows the buttons, which stand 74 apart. With sharing the last one
        // ends at 268 + 64 = 332 and the card at 354; without it they end at 258 and 280, so 22
        // remains below in both cases.
        shade.during(2, 2, [sharable](Layer& dim) {
            ui::fadeIn(dim.add<ui::Scrim>(), 300);
            ui::popIn(dim.add<ui::Panel>(QRectF(250, 100, 300, sharable ? 254 : 180), ui::paper, 26, 6));
        });
        shade.stopAt(2);

        // The buttons wait at x = 1000, to the right of the card, and have no action until
        // activateBtnsFn slides them in.
        layer.add<ui::Button>("replay_btnmc", "Watch again", QRectF(1000, 120, 230, 64), ui::blue, "repeat-button");
        if (sharable)
            layer.add<ui::Button>("shareytvid", "Share", QRectF(1000, 194, 230, 64), ui::green, "link");
        layer.add<ui::Button>("close_btnmc", "Close", QRectF(1000, sharable ? 268 : 194, 230, 64), ui::tint);
    });
    // loadModule needs stage_ and the named clips in it, which the layer of states 2 to running
    // has set up by now.
    at(running, [this] { loadModule(*stage_); });
    // The prompts of a trick's end close with the player.
    auto& rateitmc = addNamed<ReactionPanel>("rateitmc", ReactionPanel::TrickPrompt);
    auto& rateitmc1 = addNamed<rateitmc_568>("rateitmc1");
    stopAt(closed, [&rateitmc, &rateitmc1] {
        rateitmc.jumpTo(1);
        rateitmc1.jumpTo(1);
        sound::stopAll();
    });
}

// The slot is emptied before the name is checked, so a trick that cannot be opened does not leave
// the last one behind the message.
void trickloadermc_561::loadModule(Layer& layer) {
    Node& trickclip = *find("trickclip");
    trickclip.clear();
    module_ = nullptr;
    auto* lcclip = static_cast<Clip*>(find("lcclip"));
    if (!isPlainName(key::selectedTrick()))
        return lcclip->jumpTo("missing");
    // A null module means that loading failed, and the indicator then turns to its message. On
    // success module_ is set before setvars hands this player to the module.
    modules::load<TrickModule>(layer, curtrickSwfPath_, trickclip, [this, &layer, lcclip](TrickModule* module) {
        if (!module)
            return lcclip->jumpTo("missing");
        lcclip->jumpTo(2);
        module_ = dynamic_cast<Node*>(module);
        module->setvars(this);
        keepVideo(layer);
    });
}

// A film already in the user's folder is used without a download. Otherwise vid_file_path_ stays
// empty until a download has brought some bytes and they have been written, so a path that is set
// always names a stored file.
void trickloadermc_561::keepVideo(Layer& layer) {
    const QString file = "tricks_videos/" + key::selectedTrick() + ".mp4";
    if (storage::exists(Folder::User, file)) {
        vid_file_path_ = storage::path(Folder::User, file);
        return;
    }
    net::download(layer, curtrickVidPath_, [this, file](const net::Reply& reply) {
        if (reply.ok && !reply.bytes.isEmpty() && storage::write(Folder::User, file, reply.bytes, storage::Sync::Later))
            vid_file_path_ = storage::path(Folder::User, file);
    });
}

// A child who has not yet reacted to this trick gets the prompt first, and this call then leaves
// the buttons where they are. In all other cases they come in at once.
void trickloadermc_561::activateBtns() {
    auto* prompt = dynamic_cast<Clip*>(find("rateitmc"));
    if (key::curtrickreactiongiven.text() == "no" && prompt)
        return prompt->playFrom(2);
    activateBtnsFn();
}

// The buttons and the shade exist only in the layer that ends with running, so a call that comes
// after the player has closed must stop here, before find returns null.
void trickloadermc_561::activateBtnsFn() {
    if (!isAt(running))
        return;
    static_cast<Clip*>(find("shade_mc"))->playFrom(2);
    struct Slide {
        const char* name;
        double x;
        int ms;
    };
    // The share button is missing when the trick has no link, hence the check on each name. At x =
    // 285 a button 230 wide ends at 515, which leaves 35 on either side within the card.
    for (const Slide slide :
         {Slide{"close_btnmc", 285, 600}, Slide{"replay_btnmc", 285, 800}, Slide{"shareytvid", 285, 600}})
        if (Node* control = find(slide.name)) {
            control->raise();
            stage_->tween(*control, {.x = slide.x, .ms = slide.ms});
        }
    find("close_btnmc")->onTap([this] { closeTrick(); });
    find("replay_btnmc")->onTap([this] { replay(); });
    if (Node* share = find("shareytvid"))
        share->onTap([] { key::tarvin->onClick_ShareYoutubelinkMessage(key::curtrickcounter()); });
}

void trickloadermc_561::replay() {
    static_cast<Clip*>(find("shade_mc"))->jumpTo(1);
    // When module_ is empty the cast gives null, and no replay is asked for.
    if (auto* module = dynamic_cast<TrickModule*>(module_.get()))
        module->replay();
    find("close_btnmc")->setX(1500);
    find("replay_btnmc")->setX(1700);
}

// The slot may already be gone with its layer, so it is checked first. The module is removed and
// the sound stopped before the jump to closed, which then puts the prompts away.
void trickloadermc_561::closeTrick() {
    if (Node* trickclip = find("trickclip"))
        trickclip->clear();
    module_ = nullptr;
    sound::stopAll();
    jumpTo(closed);
}

} // namespace velmora
