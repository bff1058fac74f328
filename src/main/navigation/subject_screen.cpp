/*
 * Builds the subject page and sends the student on from it. A tap on a subject tile stores the
 * choice in `selectedSub` and moves the main root, to `getchapters` for maths and to `esub` for
 * the others, while the Tarvin 3D tile opens a panel and leaves both alone. When `signedUpNow()`
 * holds, the page is not built: the maths choice runs at once in its place.
 */
#include "main/navigation/subject_screen.h"

#include "contracts/main_root.h"
#include "contracts/sound_library.h"
#include "contracts/student.h"
#include "main/navigation/page_parts.h"
#include "platform/media/sound.h"
#include "registry/keys/navigation.h"

namespace velmora {

namespace {

/// Below this class, science and social studies are one subject.
constexpr int firstSeniorClass = 6;

// The background music is started last, because a `stopAll` after it would silence it again.
void mathsproClicked() {
    key::selectedSub = "maths";
    moveMainRoot(root::getchapters);
    sound::stopAll();
    key::sound_library->play_bg();
}

// The action keeps the bare pointer, so `subject` must outlive the tile. The callers pass string
// literals, which do.
Action opensWordPuzzles(const char* subject) {
    return [subject] {
        sound::stopAll();
        key::selectedSub = subject;
        moveMainRoot(root::esub);
    };
}

/// The menu of subjects for the current class.
class subsmc_570 final : public ui::ScrollList {
public:
    subsmc_570() : ScrollList({0, 74, 794, 406}) {
        // Class 5 gets five tiles with "Science (EVS)"; class 6 gets six, with "Science" and
        // "Social Studies".
        const bool isJunior = key::class_id.number() < firstSeniorClass;
        auto& maths = addTile("maths_pro_btnmc", "abacus", "Maths", mathsproClicked);
        auto& world = addTile("tarvin3d_btnmc", "ringed-planet", "Tarvin 3D", [] { key::tarvin->openTarvin3DPanel(); });
        auto& science = addTile("science_pro_btnmc", isJunior ? "seedling" : "microscope",
                                isJunior ? "Science (EVS)" : "Science", opensWordPuzzles("science"));
        addTile("english_pro_btnmc", "open-book", "English", opensWordPuzzles("english"));
        addTile("computers_pro_btnmc", "laptop", "Computers", opensWordPuzzles("computers"));
        if (!isJunior)
            addTile("social_pro_btnmc", "globe-showing-asia-australia", "Social Studies", opensWordPuzzles("social"));
        fitContent();

        ui::slideIn(maths, {0, 400}, 400);
        ui::slideIn(world, {0, 450}, 500);
        ui::slideIn(science, {0, 500}, 650);
    }

private:
    // The box is worked out before the count goes up, so the first tile takes cell 0 with accent
    // 1, the second cell 1 with accent 2.
    ui::Tile& addTile(const QString& name, const QString& picture, const QString& caption, Action chosen) {
        const QRectF box = ui::gridCell(tiles_, 3, {66, 10, 208, 176}, 22);
        auto& tile = content.add<ui::Tile>(name, picture, caption, box, ui::accent(++tiles_));
        tile.onTap(std::move(chosen));
        swellOnHover(tile);
        return tile;
    }

    int tiles_ = 0;
};

} // namespace

void addSubjectScreen(Clip& mainRoot) {
    rebuiltFrom(mainRoot, root::ssub, root::ssub, [](Layer& layer) {
        // Leaves before `backkeypos` is written or anything is added to the layer.
        if (signedUpNow())
            return mathsproClicked();
        key::backkeypos = "subjects";
        layer.add<ui::Backdrop>(ui::Day);
        layer.add<ui::Ribbon>("Class " + key::class_id() + ": pick a subject");
        // Back to the class screen, as every other screen's back button goes to the one before.
        layer.add<ui::RoundButton>("editpro_btn1", ui::Glyph::Back).onTap([] { moveMainRoot(root::sc); });
        layer.addNamed<subsmc_570>("subs");
    });
}

} // namespace velmora
