#include "main/navigation/chapter_screen.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/student.h"
#include "main/keys.h"
#include "main/navigation/chapter_tile.h"
#include "main/navigation/hint_bubble.h"
#include "main/navigation/list_fields.h"
#include "main/navigation/page_parts.h"

namespace velmora {

namespace {

constexpr int numOfColumns = 3;
constexpr double spacer = 16;
/// Above the strip of the class's new belts, as on the topic screen.
constexpr QRectF listWindow{0, 74, 794, 330};
/// Two whole rows fill the window at rest; a third lies just below it, out of sight until the list is dragged.
constexpr QRectF firstTile{81, 8, 200, (listWindow.height() - 2 * 8 - spacer) / 2};

QString classTitle() {
    const QStringList untitled{"classplaygroup", "classnursery", "classpp1", "classpp2"};
    return untitled.contains(key::curclass()) ? key::class_id() : "Class " + key::class_id();
}

void back_ToClicked1() {
    key::tarvin->attrack("chapter_back");
    moveMainRoot(root::sc);
}

void pickChapter(int index) {
    key::tarvin->vxtrack("chapter_selected");
    key::curchapter = key::chapterFolderArray[index];
    key::selectedChapter = key::chapterListArray[index];
    key::chaptertitle = key::selectedChapter();
    key::curchapterid = key::chapterIdArray[index];
    key::tarvin->attrack("chapter_title : " + key::selectedChapter());
    moveMainRoot(root::gettopics);
}

/// The grid of chapters. A single row has nowhere to scroll, so its tiles take plain taps.
class chapterthumbs_614 final : public Node {
public:
    explicit chapterthumbs_614(int total) {
        const bool scrolls = total > numOfColumns;
        auto& list = add<ui::ScrollList>(listWindow);
        Node& container = scrolls ? list.content : add(listWindow);
        for (int index = 0; index < total; ++index) {
            auto& tile = container.add<chapterbtnmc>(index, ui::gridCell(index, numOfColumns, firstTile, spacer));
            tile.onTap([index, scrolls] {
                if (scrolls)
                    key::tarvin->attrack("chapter_selected");
                pickChapter(index);
            });
            swellOnHover(tile);
            flyIn(tile, index, 450);
        }
        list.setContentLength(ui::gridCell(total - 1, numOfColumns, firstTile, spacer).bottom() + 12);
        // A lone chapter stands where the full grid puts it, with a word in the rest of its row.
        if (total == 1) {
            const QRectF rest = ui::gridCell(1, numOfColumns, firstTile, spacer)
                                    .united(ui::gridCell(numOfColumns - 1, numOfColumns, firstTile, spacer))
                                    .translated(listWindow.topLeft());
            add<ui::NoteCard>("open-book", "This class has one chapter for now. Tap it to see its topics!", rest);
        }
    }
};

/// Puts the grid on its page, and gives it the hint on a new user's first visit.
class ChapterScreen final : public Node {
public:
    explicit ChapterScreen(Clip& mainRoot)
        : page_(rebuiltFrom(mainRoot, root::showchapters, root::cs1, [this](Layer&) { build(); })) {
        mainRoot.at(root::cs1, [this] { finish(); });
    }

private:
    void build() {
        setBackPositions("showchapters", "sc");
        title_ = ui::addPage(page_, classTitle(), back_ToClicked1, "back_to1").ribbon;
        title_->label.setObjectName("class_txt");
        const int total = tileCount(key::totalchapters);
        if (total == 0)
            return addEmptyNote(page_, "No chapters came this time. Go back and try again.");
        page_.addNamed<chapterthumbs_614>("chapterthumbs", total);
        key::tarvin->attrack("chapter_thumbs_loaded");
        moveMainRoot(root::cs1);
    }

    void finish() {
        finishListPage(page_, *title_, "chapter");
        if (std::exchange(firsttimechapters, false)) {
            // In the second row, where it leaves room for it, so that the hint covers no tile.
            const int total = tileCount(key::totalchapters);
            const QRectF free =
                ui::gridCell(std::clamp(total, numOfColumns, numOfColumns + 1), numOfColumns, firstTile, spacer);
            const double left = std::min(free.left() + listWindow.left(), stageRect.right() - 408);
            page_
                .addNamed<HintBubble>("shmc", "Tap a chapter to see its topics!",
                                      QRectF(left, listWindow.top() + free.center().y() - 36, 400, 72))
                .playFrom(2);
        }
        if (key::showchatwindow())
            mainScreen(Screen::chatpop).open();
        page_.onEnd([] { mainScreen(Screen::chatpop).close(); });
    }

    Layer& page_;
    Ref<ui::Ribbon> title_;
    bool firsttimechapters = signedUpNow();
};

} // namespace

void addChapterScreen(Clip& mainRoot) {
    mainRoot.during(root::getchapters, root::getchapters, [](Layer& layer) {
        addWaitingPage(layer, classTitle(), "Finding your chapters..", "back_to1", [] { moveMainRoot(root::sc); });
    });
    mainRoot.add<ChapterScreen>(mainRoot);
}

} // namespace velmora
