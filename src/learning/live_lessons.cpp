/*
 * Fetches the live lessons from the server, shows them as a scrolling grid and plays the one
 * tapped. The screen asks for the list in state 2, and storeList spreads the reply over the
 * registry keys before it moves on to "cats". The tiles read those keys by index, and a tap copies
 * one lesson into the selected keys and jumps to lt, where the holder loads its module. Leaving a
 * lesson returns to "cats" with the lists still in the keys, so no second request is made.
 */
#include "learning/live_lessons.h"

#include "contracts/navigation.h"
#include "funzone/message_panel.h"
#include "learning/shown_entries.h"
#include "platform/display/picture.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/storage/storage.h"
#include "registry/keys/learning.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"

namespace velmora {

namespace {

constexpr QSizeF tileSize{356, 150};
constexpr double tileGap = 15;
// A full reply has fields 0 to 7: the count in 1, the five lists in 2 to 6 and the feedback mark
// in 7.
constexpr int listFields = 8;
constexpr QRectF listWindow{36, 84, 740, 312};

// The order is that of the reply: storeList puts field index + 2 into the list at index, so moving
// an entry here would mix up the columns.
const std::array lessonLists{&key::lltv_CatArr, &key::lltv_CatIdArr, &key::lltv_CatViewCountArr, &key::lltv_CatThumbArr,
                             &key::lltv_CatFileArr};

/// One lesson of the list: its picture, title and views.
class lltv_cat_btnmc final : public Clip {
public:
    // The counter must lie below the size of all five lists; the grid ensures this through
    // shownEntries.
    lltv_cat_btnmc(int counter, QPointF at) : Clip(QRectF(at, tileSize)), counter(counter) {
        cat = key::lltv_CatArr[counter];
        catid = key::lltv_CatIdArr[counter];
        catCkicks = key::lltv_CatViewCountArr[counter];
        catthumb = key::lltv_CatThumbArr[counter];
        catfile = key::lltv_CatFileArr[counter];

        // State 2 once its picture is in.
        extendTo(2);
        btn = add<ui::Slab>("btn", rect(), ui::paper, 22);
        auto& disc = add<ui::Panel>(QRectF(14, 15, 120, 120), ui::tint, 60);
        imgclip = disc.addNamed<Picture>("imgclip", "open-book", QRectF(12, 12, 96, 96));
        addNamed<Text>("title_txt", cat.toUpper(), QRectF(146, 14, 196, 82), ui::title(20).left());
        auto& views = add<ui::Pill>("eyes", catCkicks, QRectF(146, 100, 150, 36), ui::tint);
        views.find("value")->setObjectName("x_txt");
        // The picture's name becomes part of an address only if isPlainName accepts it. Otherwise
        // nothing is loaded and the tile stays in state 1.
        if (isPlainName(catthumb))
            imgclip->load(key::basepath() + "learn_live_topics/" + catthumb, [this](bool loaded) {
                if (loaded)
                    jumpTo(2);
            });
    }

    int counter;
    QString cat, catid, catfile, catCkicks, catthumb;
    Ref<ui::Slab> btn;
    Ref<Picture> imgclip;
};

/// The grid of lessons, two to a row.
class lltv_categories_dynamic_mc_529 final : public ui::ScrollList {
public:
    explicit lltv_categories_dynamic_mc_529(learnvids_mc_528& screen) : ScrollList(listWindow) {
        // The shortest list sets the limit: a count of 10 with a file list of 7 gives 7 tiles, so
        // no tile reads past the end of a list.
        const int total =
            shownEntries(key::total_lltv_Cats(),
                         {key::lltv_CatArr.size(), key::lltv_CatIdArr.size(), key::lltv_CatViewCountArr.size(),
                          key::lltv_CatThumbArr.size(), key::lltv_CatFileArr.size()});
        for (int index = 0; index < total; ++index) {
            // Index 3 falls in column 1 of row 1, at x = 371 and y = 165.
            const QPointF at((index % 2) * (tileSize.width() + tileGap), (index / 2) * (tileSize.height() + tileGap));
            auto& tile = content.addNamed<lltv_cat_btnmc>("lltv_cat_btnmc" + QString::number(index), index, at);
            // The keys are filled before anything else happens, because updateLearnViewCount sends
            // lltv_CatId and state lt builds the module's address from lltv_CatFile.
            tile.btn->onTap([&screen, &tile] {
                key::selected_lltv_Cat = tile.cat;
                key::lltv_CatId = tile.catid;
                key::lltv_CatFile = tile.catfile;
                key::selected_lltv_CatCounter = tile.counter;
                screen.updateLearnViewCount();
                screen.jumpTo(learnvids_mc_528::lt);
            });
        }
        fitContent(tileGap);
        // The list starts above its place and slides down into it. A count of 6 gives a start of
        // -620; the tween's target takes the same amount off again, so the list ends exactly where
        // it stood.
        const double start = -(key::total_lltv_Cats() / 3.0 * 160 + 300);
        setY(y() + start);
        life().tween(*this, {.y = y() - start, .ms = 1200});
    }
};

} // namespace

learnvids_mc_528::learnvids_mc_528() : LessonHolderClip(key::stud_first_name, lt) {
    at(1, [this] { playFrom(2); });
    // The backdrop runs from the first request through to the holder's last lesson state, so it is
    // not rebuilt between list and lesson.
    during(2, lesson, [](Layer& layer) { layer.add<ui::Backdrop>(ui::Day); });
    during(2, 2, [this](Layer& layer) {
        layer.add<ui::Ribbon>("Live lessons");
        layer.add<ui::WaitingCover>("Finding lessons..");
        // The list may never come: its back button works while it is awaited.
        layer.add<ui::RoundButton>("backbtncat", ui::Glyph::Back, ui::RoundButton::topLeft).onTap([this] {
            leaveList();
        });
        key::backkeypos = "learnlivetopicslist";
        key::learnbase = this;
        key::total_lltv_Cats = 0;
        for (const ListKey* list : lessonLists)
            list->clear();
        // A reply without success, or one that storeList finds too short, leaves the screen
        // waiting in state 2.
        net::ask(layer, net::Form("getlivevideotopics.php", {{"stud_id", key::stud_id}, {"gettopics", "yes"}}),
                 [this](const net::Reply& reply) {
                     const Fields fields = reply.fields("-$^$-");
                     if (fields.success())
                         storeList(fields);
                 });
    });
    stopAt(2);

    label("cats", cats);
    // This also runs on the way back from a lesson, so the module is gone and silent before the
    // list is used again.
    at(cats, [this] { unloadLesson(); });
    stopAt(cats);
    during(cats, cats, [this](Layer& layer) {
        const ui::Page page = ui::addPage(layer, "Live lessons", {}, "backbtncat");
        page.back.onTap([this] { leaveList(); });
        auto& request = layer.add<ui::Button>("requestatopic_btnmc", "Ask for a lesson", QRectF(250, 406, 300, 64),
                                              ui::Primary, "light-bulb");
        // The panel is looked up at the tap, since the constructor adds it further down. It
        // belongs to the screen and not to this layer, so it outlives a change of state.
        request.onTap([this] {
            sound::play("backBtn_fx");
            static_cast<Clip*>(find("requesatopic_mc"))->playFrom(2);
        });
        ui::popIn(request, 300);
        auto& grid = layer.addNamed<lltv_categories_dynamic_mc_529>("lltv_categories_dynamic_mc", *this);
        if (key::total_lltv_Cats() == 0)
            grid.content.addNamed<Text>("empty_txt", "No lessons yet. Come back soon!", QRectF(0, 120, 740, 60),
                                        ui::body(24));
        // A lone lesson stands where the full grid puts it, with a word in the place of the second.
        if (grid.content.childNodes().size() == 1)
            ui::popIn(layer.add<ui::NoteCard>(
                          "light-bulb", "Want a lesson on something else? Ask for it below!",
                          QRectF(listWindow.topLeft() + QPointF(tileSize.width() + tileGap, 0), tileSize)),
                      300);
    });

    label("lt", lt);
    stopAt(lt, [this] {
        key::backkeypos = "learnlivetopicplay";
        if (isPlainName(key::lltv_CatFile()))
            loadLesson(key::basepath() + "learn_live_topics/" + key::lltv_CatFile());
    });
    during(lt, lt, [](Layer& layer) {
        layer.add<ui::Ribbon>(key::selected_lltv_Cat());
        layer.add<ui::Badge>("teacher", around({400, 230}, 170, 170));
        layer.add<ui::Spinner>(around({400, 370}, 60, 60));
        layer.add<Text>("Opening the lesson..", QRectF(200, 410, 400, 40), ui::body(22));
    });
    // Over the list and the lesson alike.
    addNamed<MessagePanel>("feedbackmc", MessagePanel::LessonFeedback);
    addNamed<MessagePanel>("requesatopic_mc", MessagePanel::LessonRequest);
}

void learnvids_mc_528::leaveList() {
    key::navigation->openbort();
    jumpTo(1);
}

// A reply with fewer than eight fields changes nothing. The keys must be complete before playFrom,
// because the grid is built from them on reaching "cats".
void learnvids_mc_528::storeList(const Fields& reply) {
    if (reply.size() < listFields)
        return;
    key::total_lltv_Cats = reply.whole(1);
    // An empty field is stored as a list without entries and is not split, so shownEntries comes
    // to 0 for it.
    for (int index = 0; index < static_cast<int>(lessonLists.size()); ++index)
        *lessonLists[index] = reply[index + 2].isEmpty() ? Fields{} : reply.list(index + 2, "-$-");
    key::learn_feedback_given = reply[7];
    playFrom("cats");
}

void learnvids_mc_528::updateLearnViewCount() {
    net::save(net::Form("update_livevideotopicviewcount.php",
                        {{"stud_id", key::stud_id}, {"topicid", key::lltv_CatId}, {"updatecount", "yes"}}));
}

// The grid is built again from the stored lists, so the views it shows are those of the first
// reply, without the view just reported.
void learnvids_mc_528::lessonLeft() {
    playFrom("cats");
}

} // namespace velmora
