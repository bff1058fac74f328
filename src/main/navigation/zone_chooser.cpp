#include "main/navigation/zone_chooser.h"

#include "contracts/main_root.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "contracts/student.h"
#include "main/keys.h"
#include "main/navigation/hint_bubble.h"
#include "main/navigation/page_parts.h"
#include "platform/media/sound.h"

namespace velmora {

namespace {

constexpr int lessonsReady = 28;
constexpr int funZoneReady = 33;
constexpr int choicesReady = 68;
constexpr int resting = 111;

void trainClicked() {
    key::bort_invoke_firsttime = "no";
    moveMainRoot(root::chc);
}

void battleClicked() {
    key::bort_invoke_firsttime = "no";
    key::vtype = "battle";
    for (const TextKey& lesson : {key::learnchapterid, key::learnsubjectid, key::learnsubject})
        lesson = "none";
    if (key::cert_name == "none" || key::cert_gender == "none")
        mainScreen(Screen::namengendermc_for_bat).open();
    else
        moveMainRoot(root::loadvoice);
}

/// The lesson of the chapter asked for: the voice module in its learning mode, with the chapter's keys as they were.
void lessonClicked() {
    key::bort_invoke_firsttime = "no";
    key::vtype = "learnnplay";
    moveMainRoot(root::loadvoice);
}

void wcClicked() {
    key::bort_invoke_firsttime = "no";
    moveMainRoot(root::wcontest);
}

} // namespace

bs1_stdZone_mc_183::bs1_stdZone_mc_183() : Clip(stageRect) {
    for (const int state : {4, choicesReady, resting})
        at(state, [] { key::backkeypos = "tryorbat"; });
    stopAt(resting);
    at(1, [this] { lessonOffered_ = false; });
    during(2, resting, [this](Layer& layer) { build(layer); });
}

void bs1_stdZone_mc_183::build(Layer& layer) {
    const ui::Page page = ui::addPage(layer, "What shall we do today?", {}, "backtots_btnmc");
    ui::slideIn(page.ribbon, {0, -80});
    ui::popIn(page.back, 1900);

    struct Choice {
        const char *name, *picture, *caption;
        QColor colour;
        Action chosen;
    };
    const Choice choices[] = {
        {"trainnow_btn", "martial-arts-uniform", "Train now", ui::green, trainClicked},
        {"livebattle_btn", "crossed-swords", "Live battle", ui::red, battleClicked},
        {"wcontest_btnmc", "trophy", "Weekly contest", ui::blue, wcClicked},
    };
    for (int index = 0; const Choice& choice : choices) {
        const QRectF box = ui::gridCell(index, 3, {36, 84, 228, 200}, 22);
        auto& tile = layer.add<ui::Tile>(choice.name, choice.picture, choice.caption, box, choice.colour);
        // The tiles pop up one after another where they stand, the last just as they begin to take taps; none passes
        // over the title on its way.
        ui::popIn(tile, 400 + 450 * index++);
        swellOnHover(tile);
        armAt(choicesReady, tile, choice.chosen);
    }

    // A chapter that the child asked to learn is offered as its lesson, in gold, beside the fun zone and the lessons.
    const int below = lessonOffered_ ? 3 : 2;
    const auto bottom = [below](int index) {
        return ui::gridCell(index, below, {36, 384, below == 3 ? 228.0 : 353.0, 76}, 22);
    };
    auto& funZone = layer.add<ui::Button>("funzone_btnmc", "Fun zone", bottom(0), ui::orange, "video-game");
    auto& lessons = layer.add<ui::Button>("learnvids_btnmc", "Live lessons", bottom(1), ui::violet, "television");
    ui::slideIn(funZone, {-400, 0}, 1000);
    ui::slideIn(lessons, {400, 0}, 850);
    armAt(funZoneReady, funZone, [] { moveMainRoot(root::funzone); });
    armAt(lessonsReady, lessons, [] { moveMainRoot(root::learnvids); });
    if (lessonOffered_) {
        auto& lesson = layer.add<ui::Button>("learnlesson_btn", "The lesson", bottom(2), ui::Primary, "open-book");
        ui::slideIn(lesson, {400, 0}, 850);
        armAt(lessonsReady, lesson, lessonClicked);
    }

    // Each under its own tile and as wide, so that the two keep the tiles' gap between them.
    auto& trainHint = layer.addNamed<HintBubble>("nsscreen1", "Practise and win belts!", QRectF(36, 296, 228, 72));
    auto& battleHint = layer.addNamed<HintBubble>("nsscreen", "Take on a rival!", QRectF(286, 296, 228, 72), 13);
    at(choicesReady, [&, page] {
        page.back.onTap([this] { backTsClicked(); });
        if (!signedUpNow())
            return;
        trainHint.playFrom(2);
        battleHint.playFrom(2);
    });
}

void bs1_stdZone_mc_183::armAt(int state, Node& button, Action leave) {
    const auto choose = [this, leave] {
        playstdZoneBtns_fx();
        leave();
        jumpTo(1);
    };
    at(state, [&button, choose] { button.onTap(choose); });
}

void bs1_stdZone_mc_183::playstdZoneBtns_fx() {
    sound::play("stdZoneBtns_fx");
}

void bs1_stdZone_mc_183::playbackBtn_fx() {
    sound::play("backBtn_fx");
}

void bs1_stdZone_mc_183::backTsClicked() {
    playbackBtn_fx();
    key::panel_routing->returnToPanel(root::levs);
    jumpTo(1);
}

} // namespace velmora
