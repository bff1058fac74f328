/*
 * Builds two choice pages for the main root: belts or lesson, and belts or score play. For the
 * second, `factsNow` gathers the registry into plain facts, the level rules turn them into reason
 * codes, and those codes mark the tiles and decide what a tap may do. The score-play code also
 * goes into the registry, where the static tap handler reads it. Belt play and score play both
 * lead to the same root state, so `scoreplay` is what tells them apart.
 */
#include "play/play_choice.h"

#include "contracts/back_key.h"
#include "contracts/main_root.h"
#include "contracts/shell_root.h"
#include "play/level_rules.h"
#include "play/play_screens.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/play.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {

namespace {

// A task's belt or medal counts as set as soon as its key holds something, whatever that is.
// Whether it was won is a separate fact.
play::PlayChoiceFacts factsNow() {
    using namespace key;
    return {.ownClass = class_id() == stud_class(),
            .taskPlay = tstaskplay(),
            .taskSetsBelt = !taskbelt.isUnset(),
            .taskBeltWon = taskbeltachieved(),
            .taskSetsMedal = !taskmedal.isUnset(),
            .taskMedalWon = taskmedalachieved(),
            .score = toNumber(stud_myscore.text()),
            .level = clevel(),
            .finishedLevels = selectedTopicStudLevel.number()};
}

QString markWords(const QString& reason) {
    static const QHash<QString, QString> words{
        {"done", "All levels cleared"},  {"tna", "Not in your task"},  {"atc", "Already won"},
        {"w", "Clear 2 levels to open"}, {"a", "You scored over 200"}, {"wc", "Only in your own class"},
    };
    return words.value(reason);
}

/// A closed choice keeps its name, greys its colour and tells why beneath the name.
void markClosed(ui::Tile& tile, const QString& markName, const QString& reason) {
    // An open choice comes in two forms: an empty string from `beltsClosedBy` and "p" from
    // `scorePlayState`. Any other code greys the tile.
    if (reason.isEmpty() || reason == "p")
        return;
    tile.setColour(ui::muted);
    const QRectF strip = tile.makeRoomBelow(74);
    auto& pill = tile.face.addNamed<ui::Pill>(markName, reason == "done" ? "check-mark-button" : "locked",
                                              markWords(reason), strip.adjusted(10, 4, -10, -8), ui::ink);
    // Narrow enough that a reason of two lines breaks in its middle, rather than leave its last word alone.
    const double side = pill.size().height();
    // The label starts just past a square as wide as the pill is high, which leaves room for the
    // icon.
    pill.label.setBox(QRectF(side + 2, 0, 136, side));
    pill.label.setStyle(ui::title(18, ui::white).left());
}

} // namespace

PlayChoice::PlayChoice(Clip& mainRoot) {
    // Each range is a single state. The page is built with the layer, so it shows the facts of
    // that time and not those of when this object was made.
    mainRoot.during(root::bs, root::bs, [this](Layer& layer) { build(layer); });
    mainRoot.during(root::beltsOrLesson, root::beltsOrLesson, [](Layer& layer) { buildLessonChoice(layer); });
}

/// The belts, or the topic's lesson first.
void PlayChoice::buildLessonChoice(Layer& layer) {
    stackAt(layer, Screen::beltsorscoremc.depth);
    ui::addPage(layer, key::topictitle(), [] { moveMainRoot(root::showtopics); });
    auto& belts = layer.add<ui::Tile>("protobelts_btnmc", "martial-arts-uniform", "Win the belts",
                                      QRectF(130, 110, 250, 300), ui::violet);
    auto& lesson = layer.add<ui::Tile>("watchlivevideo_btnmc", "teacher", "Watch the lesson",
                                       QRectF(420, 110, 250, 300), ui::blue);
    // Either choice is the only one.
    const auto choose = [&belts, &lesson](int state) {
        return [&belts, &lesson, state] {
            belts.onTap({});
            lesson.onTap({});
            moveMainRoot(state);
        };
    };
    belts.onTap(choose(root::ld));
    lesson.onTap(choose(root::learn));
}

void PlayChoice::build(Layer& layer) {
    stackAt(layer, Screen::beltsorscoremc.depth);
    setBackPositions("belt_or_score_play", "showtopics");
    // Score play is switched off whenever this page is built, and only `scorePlay` switches it on.
    // A student who comes back from a run and picks the belts is then not still in score play.
    key::scoreplay = "no";
    key::tarvin->attrack("belts_n_scoreplay_displayed");

    const play::PlayChoiceFacts facts = factsNow();
    // Kept in the registry because `scorePlay` checks it on the tap.
    key::snostate = play::scorePlayState(facts);
    const QString beltsClosed = play::beltsClosedBy(facts);

    const ui::Page page = ui::addPage(layer, key::topictitle(), backtotopicksClicked, "backtotopics_btnmc");
    ui::slideIn(page.back, {0, -90}, 600);
    layer.add<Text>("How do you want to play?", QRectF(150, 74, 500, 44), ui::title(26));

    auto& belts = layer.add<ui::Tile>("achieve_belts_btnmc", "martial-arts-uniform", "Win the belts",
                                      QRectF(130, 130, 250, 300), ui::violet);
    markClosed(belts, "compmc", beltsClosed);
    // Closed belts get no tap action at all.
    if (beltsClosed.isEmpty())
        belts.onFirstTap(beltsPlay);
    ui::slideIn(belts, {700, 0}, 600);

    auto& score =
        layer.add<ui::Tile>("nonstopplay_btnmc", "trophy", "Score play", QRectF(420, 130, 250, 300), ui::orange);
    markClosed(score, "aobtulmc", key::snostate());
    // A closed score tile does keep its tap: `scorePlay` records the interest and then goes no
    // further.
    score.onTap(scorePlay);
    ui::slideIn(score, {700, 0}, 850);
}

void PlayChoice::beltsPlay() {
    key::tarvin->attrack("beltsplay_selected");
    moveMainRoot(root::ld);
}

void PlayChoice::scorePlay() {
    key::tarvin->attrack("scoreplay_selected");
    // Past this point state changes, so the check must come before the keys are set and the scores
    // are opened.
    if (key::snostate != "p")
        return;
    key::slotsrun = "no";
    // Set ahead of the move, since the root state entered below is also the one that belt play
    // enters.
    key::scoreplay = "yes";
    mainScreen(Screen::spscores).open();
    moveMainRoot(root::ld);
}

void PlayChoice::backtotopicksClicked() {
    // Within a task the way back leads to the task's own screen, at its third state, and no back
    // event is recorded. Otherwise it leads to the topic list.
    if (key::tstaskplay()) {
        moveMainRoot(root::ts);
        return mainScreen(Screen::teacherviews_mc).jumpTo(3);
    }
    key::tarvin->attrack("belts_n_scoreplay_back");
    moveMainRoot(root::showtopics);
}

} // namespace velmora
