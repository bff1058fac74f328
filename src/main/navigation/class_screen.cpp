/*
 * Shows the classes as a scrolling grid and turns a tap into the current class. The page is built
 * on entering sc, and the classes state then sets the back position, plays the prompt and reports
 * the display. A pick stores the class in the registry and moves the root on to the chapters or to
 * the subject choice.
 */
#include "main/navigation/class_screen.h"

#include "contracts/catalogue.h"
#include "contracts/main_root.h"
#include "contracts/sound_library.h"
#include "contracts/student.h"
#include "main/keys.h"
#include "main/navigation/page_parts.h"
#include "main/services/start_routing.h"
#include "platform/media/sound.h"

namespace velmora {

namespace {

struct SchoolClass {
    const char* id;
    const char* picture;
    int flightMs = 0; ///< Only the rows that are in view fly in.
};

constexpr SchoolClass schoolClasses[] = {
    {"pp1", "teddy-bear", 400}, {"pp2", "balloon", 500}, {"1", "red-apple", 650}, {"2", "game-die", 850},
    {"3", "pizza", 1000},       {"4", "abacus", 1300},   {"5", "alarm-clock"},    {"6", "compass"},
    {"7", "triangular-ruler"},  {"8", "balance-scale"},  {"9", "rocket"},         {"10", "graduation-cap"},
};

constexpr int columns = 3;
constexpr QRectF firstTile{84, 8, 196, 152};
constexpr double gap = 22;
constexpr double flightHeight = 560;

// key::stud_class takes only the first choice, while it is still "none"; later picks change the
// current class and leave it alone.
void pickClass(const QString& id) {
    key::tarvin->attrack("class_selected");
    key::chaptersloaded = "no";
    key::tarvin->vxtrack("class_selected");
    // Has to come before the move, because entering getchapters at once asks the server for the
    // chapters of the current class.
    setCurrentClass(id);
    if (key::stud_class == "none")
        key::stud_class = id;
    // toInt() gives 0 for text that is not a number, so "pp1" and "pp2" both ask for voice 0,
    // while "7" asks for 7.
    key::sound_library->play_grade_voice(id.toInt());
    // New users and pre-primary classes skip the subject choice and go straight to the chapters.
    moveMainRoot(signedUpNow() || isPrePrimary(id) ? root::getchapters : root::ssub);
    key::class_reports->saveclass();
}

/// The list of classes, which springs back at its ends.
class classthumbsmc_382 final : public ui::ScrollList {
public:
    classthumbsmc_382() : ScrollList({0, 74, 794, 406}, {.overshoot = 100}) {
        for (int index = 0; const SchoolClass& schoolClass : schoolClasses)
            addTile(schoolClass, index++);
        // The last tile, index 11 in the fourth row, sets the scroll length, so adding a class to
        // the table lengthens the list by itself.
        setContentLength(ui::gridCell(int(std::size(schoolClasses)) - 1, columns, firstTile, gap).bottom() + gap);
    }

private:
    void addTile(const SchoolClass& schoolClass, int index) {
        const QString id = schoolClass.id;
        // "pp1" becomes "PP 1" and "10" becomes "Class 10".
        const QString caption = isPrePrimary(id) ? "PP " + id.right(1) : "Class " + id;
        const QRectF box = ui::gridCell(index, columns, firstTile, gap);
        auto& tile = content.add<ui::Tile>("c" + id, schoolClass.picture, caption, box, ui::accent(index));
        tile.onTap([id] { pickClass(id); });
        swellOnHover(tile);
        // A flight time of 0 leaves the tile in its place; the first six tiles, two rows of three,
        // carry a time.
        if (schoolClass.flightMs > 0)
            ui::slideIn(tile, {0, flightHeight}, schoolClass.flightMs);
    }
};

} // namespace

void addClassScreen(Clip& mainRoot) {
    Layer& screen = rebuiltFrom(mainRoot, root::sc, root::classes, [](Layer& layer) {
        ui::addPage(
            layer, "Choose your class", [] { key::navigation->openbort(); }, "backtots_btnmc");
        layer.addNamed<classthumbsmc_382>("classthumbs");
    });
    // The reference to the layer outlives this function, because the root clip holds the layer.
    mainRoot.at(root::classes, [&screen] {
        key::backkeypos = "sc";
        sound::play(screen, "selectgrade_sound");
        key::tarvin->attrack("classes_displayed");
        key::tarvin->vxtrack("class_displayed");
    });
}

} // namespace velmora
