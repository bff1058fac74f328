/*
 * Shows the waiting page while the topics are fetched, then the grid of topic tiles, and places
 * the two lock notices. `TopicScreen` works in two steps: `build` fills the page on `showtopics`
 * and moves the root to `cs2`, where `finish` completes it. A tap on a tile opens the teacher's
 * notice or hands the tile's index to `pickTopic`. The tiles read the registry's topic lists, so
 * these must be filled before `showtopics` is entered.
 */
#include "main/navigation/topic_screen.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "contracts/student.h"
#include "main/keys.h"
#include "main/navigation/hint_bubble.h"
#include "main/navigation/list_fields.h"
#include "main/navigation/lock_notice.h"
#include "main/navigation/page_parts.h"
#include "main/navigation/topic_start.h"
#include "main/navigation/topic_tile.h"
#include "registry/keys/funzone.h"

namespace velmora {

namespace {

constexpr int numOfColumns = 2;
constexpr double spacer = 10;
/// The strip below it is the achiever wall's.
constexpr QRectF listWindow{0, 74, 798, 330};
// Two columns fit the window: 14 + 381 + 10 + 381 ends at 786 of its 798.
constexpr QRectF firstTile{14, 6, 381, 154};

// These two are used to place, open and close the notices, so the three uses agree on name and
// state.
constexpr MainScreen teacherLockNotice{"tempteacherlockedmc", 595};
constexpr MainScreen dayLockNotice{"temptlockedmc", 595};

// The ids are compared whole: with "12-15" opened, topics 12 and 15 are free, but topic 1 stays
// locked. "none" locks every topic while the teacher's lock is on.
bool checklocked(const QString& topicId) {
    return key::teacher_lock() && (key::opened_topics == "none" || !key::opened_topics().split("-").contains(topicId));
}

// Play that began from a task goes back to the student panel rather than to the chapters.
void backtochaptlClicked() {
    if (!key::tstaskplay())
        return moveMainRoot(root::showchapters);
    moveMainRoot(root::levs);
    key::panel_routing->openStudentPanel();
}

/// The grid of topics.
class topicthumbs_631 final : public ui::ScrollList {
public:
    explicit topicthumbs_631(int total) : ScrollList(listWindow) {
        for (int index = 0; index < total; ++index) {
            auto& tile = content.add<tbtnmc>(index, ui::gridCell(index, numOfColumns, firstTile, spacer));
            tile.onTap([index] {
                // The index is stored for a locked topic too. The lock is tested at the tap, so a
                // change made after the grid was built still counts.
                key::selectedTopicCounter = index;
                checklocked(key::topicIdArray[index]) ? mainScreen(teacherLockNotice).open() : pickTopic(index);
            });
            swellOnHover(tile);
            flyIn(tile, index, 400);
        }
        // The last tile's lower edge sets the length, so `total` must be at least 1; `build`
        // returns before this for an empty list.
        setContentLength(ui::gridCell(total - 1, numOfColumns, firstTile, spacer).bottom() + 6);
    }
};

/// Puts the grid on its page, and gives it the hint on a new user's first visit.
class TopicScreen final : public Node {
public:
    explicit TopicScreen(Clip& mainRoot)
        : page_(rebuiltFrom(mainRoot, root::showtopics, root::cs2, [this](Layer&) { build(); })) {
        mainRoot.at(root::cs2, [this] { finish(); });
    }

private:
    void build() {
        key::topictitlefb = "";
        setBackPositions("showtopics", "showchapters");
        const ui::Page page = ui::addPage(
            page_, key::selectedChapter(), [] { moveMainRoot(root::showchapters); }, "back_to");
        page.back.onHover([](bool over) {
            if (over)
                key::tarvin->attrack("topic_back");
        });
        title_ = page.ribbon;
        const int total = tileCount(key::totaltopics);
        if (total == 0)
            return addEmptyNote(page_, "No topics came this time. Go back and pick a chapter.");
        page_.addNamed<topicthumbs_631>("topicthumbs", total);
        key::tarvin->attrack("topic_thumbs_displayed");
        // Must stay last: it leads to `finish`, which needs `title_` set. The empty page above
        // never gets there, so it does not use up the hint.
        moveMainRoot(root::cs2);
    }

    void finish() {
        finishListPage(page_, *title_, "topic");
        // The exchange clears the flag as it reads it, so the hint comes once in the life of this
        // object.
        if (std::exchange(firsttimetopics, false))
            page_.addNamed<HintBubble>("shmc", "Tap a topic to start playing!", QRectF(24, 264, 362, 72)).playFrom(2);
        // The overlays are not part of this page, so they have to be closed when it ends or they
        // could stay open over the next screen.
        page_.onEnd([] {
            for (const MainScreen& overlay :
                 {teacherLockNotice, dayLockNotice, Screen::certs_mc, Screen::topicratingmc})
                mainScreen(overlay).close();
        });
    }

    Layer& page_;
    Ref<ui::Ribbon> title_;
    // Read when the screen object is made, not at the first visit.
    bool firsttimetopics = signedUpNow();
};

} // namespace

void addTopicScreen(Clip& mainRoot) {
    mainRoot.during(root::gettopics, root::gettopics, [](Layer& layer) {
        addWaitingPage(layer, key::selectedChapter(), "Finding the topics..", "backtochap_btnmc", backtochaptlClicked);
    });
    mainRoot.add<TopicScreen>(mainRoot);
    placeScreen<LockNotice>(mainRoot, teacherLockNotice, LockNotice::Teacher);
    placeScreen<LockNotice>(mainRoot, dayLockNotice, LockNotice::Day);
}

} // namespace velmora
