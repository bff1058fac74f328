/*
 * Runs the fun zone from the list of games to the end of a game. State 2 resets the keys and asks
 * the server for the games, "cats" shows them as tiles, "play" loads the chosen game and `playing`
 * lays the controls over it. The steps hand data on through registry keys: `storeGames` fills
 * parallel lists, `pick` copies one entry out of them, `startGame` loads from that entry, and
 * `finish` sends what was recorded during play. The end panel leads back to the list, to the same
 * game or to the toppers.
 */
#include "funzone/fun_zone/fun_zone_screen.h"

#include "contracts/fun_zone.h"
#include "contracts/main_screens.h"
#include "contracts/navigation.h"
#include "contracts/shell_root.h"
#include "funzone/fun_zone/game_list.h"
#include "funzone/message_panel.h"
#include "platform/media/sound.h"
#include "platform/modules/modules.h"
#include "platform/net/net.h"
#include "platform/random.h"
#include "registry/keys/funzone.h"
#include "registry/keys/navigation.h"
#include "registry/keys/shell.h"
#include "ui/kit.h"

namespace velmora {

namespace {

// Three tiles of 230 and two gaps of 15 make 720, the width of `gridWindow`. Change one of these
// and the others must follow, or a full row no longer fits.
constexpr int columns = 3;
constexpr double spacer = 15;
constexpr QRectF firstTile{0, 0, 230, 150};
constexpr QRectF gridWindow{40, 80, 720, 316};

// Parallel lists: one index means the same game in all five, so they are filled together and
// cleared together.
const ListKey* const gameLists[] = {&key::funzoneCatArr, &key::funzoneCatIdArr, &key::fgidclicks,
                                    &key::funzoneCatFileArr, &key::fgidtarget};

void storeGames(const QList<FunZoneEntry>& games) {
    QStringList names, ids, plays, files, targets;
    for (const FunZoneEntry& game : games) {
        names << game.name;
        ids << game.id;
        plays << game.plays;
        files << game.file;
        targets << game.target;
    }
    key::funzoneCatArr = Fields(names);
    key::funzoneCatIdArr = Fields(ids);
    key::fgidclicks = Fields(plays);
    key::funzoneCatFileArr = Fields(files);
    key::fgidtarget = Fields(targets);
    // The grid takes its number of tiles from this key and not from the lists, so it has to be
    // written along with them.
    key::totalFunzoneCats = static_cast<double>(games.size());
}

// Runs at every start of a game, a retry included, so that no answers of the last round are
// counted in the next.
void clearGameRecord() {
    for (const ListKey& list : {key::fzQArr, key::fzUserAArr, key::fzQTimeArr})
        list.clear();
    key::fzQcounter = 0;
}

/// The fun zone's title and its way back, over the day sky.
ui::Page addZonePage(Layer& layer, Action back) {
    const ui::Page page = ui::addPage(layer, "Fun zone", std::move(back), "backbtncat");
    page.ribbon.setColour(ui::orange);
    page.ribbon.label.setStyle(ui::title(26, ui::white));
    return page;
}

/// A sentence in the middle of the stage, for a wait or for what went wrong.
Text& addNote(Node& parent, const QString& words, const QString& picture) {
    auto& card = parent.add<ui::NoteCard>(picture, words, QPointF(400, 226));
    card.message.setObjectName("note_txt");
    return card.message;
}

} // namespace

// Reads its texts from the game lists by index, so these must be filled before a tile is built.
// The accents repeat after four tiles: index 0 and index 4 both get accent 1.
funzone_cat_btnmc::funzone_cat_btnmc(int index, QRectF box)
    : ui::Slab("funzone_cat_btnmc" + QString::number(index), box, ui::accent(1 + index % 4)), counter(index) {
    const QColor words = ui::textOn(ui::accent(1 + index % 4));
    const double width = face.size().width();
    // The picture beside the name, so that the counts below have room to breathe.
    face.add<ui::Badge>("video-game", QRectF(10, 10, 52, 52), QColor(255, 255, 255, 228));
    face.addNamed<Text>("title_txt", key::funzoneCatArr[index], QRectF(70, 8, width - 78, 56),
                        ui::title(22, words).left());
    face.addNamed<Text>("x_txt", "Played : " + key::fgidclicks[index] + " Times", QRectF(12, 66, width - 24, 28),
                        ui::body(18, words).left());
    const QString target = key::fgidtarget[index];
    if (!target.isEmpty())
        face.addNamed<ui::Pill>("target_pill", "bullseye", "Today's target: " + target, QRectF(8, 98, width - 16, 38),
                                ui::shade)
            .label.setObjectName("target_txt");
}

funzone_categories_dynamic_mc_414::funzone_categories_dynamic_mc_414(QRectF window, std::function<void(int)> picked)
    : Node(window) {
    const int count = key::totalFunzoneCats();
    auto& list = addNamed<ui::ScrollList>("container", rect());
    auto& tiles = list.content.addNamed<Node>("mc");
    // A single short row stands in the middle.
    const int firstRow = std::min(count, columns);
    // Two games leave (720 - 460 - 15) / 2 = 122.5 on either side. From three games on the row is
    // full and no indent is used.
    const double indent = (window.width() - firstRow * firstTile.width() - (firstRow - 1) * spacer) / 2;
    const QRectF first = firstTile.translated(count < columns ? indent : 0, 0);
    for (int index = 0; index < count; ++index) {
        auto& tile = tiles.add<funzone_cat_btnmc>(index, ui::gridCell(index, columns, first, spacer));
        // `index` and `picked` are captured by value, because the tap comes long after this
        // constructor has returned.
        tile.onTap([index, picked] {
            sound::play("fzMenuBtn_fx");
            picked(index);
        });
    }
    // Without games there is no last tile to measure from, as its index would be -1; the length is
    // then 0.
    list.setContentLength(count == 0 ? 0 : ui::gridCell(count - 1, columns, first, spacer).bottom() + 12);
    // The tiles drop in from above, farther the more rows there are.
    const double drop = count / columns * 160 + 300;
    // The division is between whole numbers: two games drop from 300 above, seven from 2 * 160 +
    // 300 = 620.
    ui::slideIn(list, {0, -drop}, 1200);
}

// The panel at the end of a game. Its buttons are built hidden, slide in once `shown` is reached,
// and get their actions only there, so a tap during the entrance does nothing.
funzone_streakendmc_430::funzone_streakendmc_430(Clip& zone, Action showToppers) : Clip(stageRect) {
    at(2, [] { sound::play("gameover_fx"); });
    during(2, shown, [this](Layer& layer) {
        // The record is still in place here, since it is cleared only when a game is loaded. An
        // empty one gets a sentence of its own, and a single question takes the singular.
        const int tried = key::fzQArr.size();
        const QString words = tried == 0 ? QString("The game had not begun. Try it again!")
                                         : QString("You took on %1 %2. See where you stand among today's toppers!")
                                               .arg(tried)
                                               .arg(tried == 1 ? "question" : "questions");
        auto& dialog = layer.add<ui::Dialog>("chequered-flag", "Game over!", 620);
        dialog.addMessage(words);
        struct Choice {
            const char *name, *words;
            QColor colour;
            int ms;
        };
        // The growing times let the buttons, which start together, arrive one after another from
        // left to right.
        const Choice choices[] = {{"backbtn", "Games", ui::Quiet, 500},
                                  {"retry_btnmc", "Play again", ui::Primary, 700},
                                  {"toppers_btn", "Toppers", ui::Quiet, 900}};
        for (const Choice& choice : choices) {
            auto& button = dialog.addButton(choice.name, choice.words, choice.colour);
            button.hide();
            at(shown, [&button, choice] {
                button.show();
                ui::slideIn(button, {0, 60}, choice.ms);
            });
        }
    });
    stopAt(shown, [this, &zone, showToppers] {
        const auto wire = [this](const char* name, Action tapped) {
            find(name)->onTap([tapped] {
                sound::play("fzRtryRank_fx");
                tapped();
            });
        };
        // State 2 asks the server for the list again. "Play again" skips that: the keys of the
        // chosen game are still set, so "play" loads the same one.
        wire("backbtn", [&zone] { zone.playFrom(2); });
        wire("retry_btnmc", [&zone] { zone.playFrom("play"); });
        wire("toppers_btn", showToppers);
    });
}

funzone_mc_410::funzone_mc_410() : Clip(stageRect) {
    label("cats", 4);
    label("play", loading);
    stopAt(waiting);
    stopAt(grid);
    stopAt(loading);
    stopAt(playing);

    // Each entry through state 2 starts from nothing, so no game of an earlier visit stays
    // selected or listed.
    at(2, [this] {
        key::backkeypos = "funzone";
        key::funzonebase = this;
        key::totalFunzoneCats = 0;
        for (const ListKey* list : gameLists)
            list->clear();
        key::fzgame_id = "";
        key::fzgame_file = "";
    });
    during(2, waiting, [this](Layer& layer) { askForGames(layer); });
    during(4, grid, [this](Layer& layer) { buildGrid(layer); });

    at(loading, [] {
        key::backkeypos = "funzoneplay";
        clearGameRecord();
    });
    // This layer spans loading and playing, so a game put into `topicmc` while loading is still
    // there when the loading screen's own layer ends.
    during(loading, playing, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Night);
        auto& holder = layer.addNamed<Node>("topicmc", stageRect);
        // A new start, also a retry from within the game, unloads the game that ran.
        at(loading, [&holder] {
            // The key goes first, so that it does not point at a game which the holder has just
            // let go.
            key::fzstreaks = nullptr;
            holder.clear();
        });
        layer.onEnd([] { key::fzstreaks = nullptr; });
    });
    // Ends one state before `playing`, which takes the note, the spinner and the way back off the
    // game.
    during(loading, playing - 1, [this](Layer& layer) { startGame(layer); });
    during(playing, playing, [this](Layer& layer) { buildPlayControls(layer); });

    // Over the grid and the game alike.
    addNamed<MessagePanel>("requesatopic_mc", MessagePanel::FunZoneRequest);
}

void funzone_mc_410::askForGames(Layer& layer) {
    addZonePage(layer, [this] { back(); });
    auto& note = addNote(layer, "Finding today's games..", "video-game");
    auto& spinner = layer.add<ui::Spinner>(QRectF(370, 340, 60, 60));
    const net::Request request = net::Form("get_funzone_topics.php", {{"stud_id", key::stud_id}});
    net::ask(layer, request, [this, &note, &spinner](const net::Reply& reply) {
        const auto games = readGameList(reply.fields("-$^$-"));
        // Without a list the screen rests here with a note, and the back button still works. A
        // list that came with no games in it goes on to the grid, which has its own note.
        if (!games) {
            spinner.hide();
            note.setText("The games did not come this time. Go back and try again.");
            return;
        }
        // Must come before the move to "cats", because the grid is built from these keys.
        storeGames(*games);
        playFrom("cats");
    });
}

void funzone_mc_410::buildGrid(Layer& layer) {
    const ui::Page page = addZonePage(layer, [this] { back(); });
    layer.addNamed<funzone_categories_dynamic_mc_414>("catsmc", gridWindow, [this](int counter) { pick(counter); });
    if (key::totalFunzoneCats() == 0)
        addNote(layer, "No games today. Ask for one that you would like!", "video-game");
    // The tiles were added after the ribbon and drop in from above; raising it lets them pass
    // behind.
    page.ribbon.raise();
    auto& request = layer.add<ui::Button>("requestatopic_btnmc", "Ask for a game", QRectF(250, 406, 300, 64),
                                          ui::Primary, "light-bulb");
    ui::popIn(request, 600);
    // The back button is dead while the grid makes its entrance and gets its action on the resting
    // state. The captured `back` hides the method of that name, hence `this->back()` below.
    page.back.onTap({});
    at(grid, [this, &request, back = &page.back] {
        back->onTap([this] { this->back(); });
        request.onTap([this] {
            sound::play("backBtn_fx");
            ScreenHandle(find("requesatopic_mc")).open();
        });
    });
}

// Writes all the keys of the choice before moving on, since `startGame` takes the name, file and
// target from them and `finish` the id. They stay set afterwards, which is what a retry relies on.
void funzone_mc_410::pick(int counter) {
    key::selectedFunzoneCat = key::funzoneCatArr[counter];
    key::fztodaytarget = key::fgidtarget[counter];
    key::fzgame_id = key::funzoneCatIdArr[counter];
    key::fzgame_file = key::funzoneCatFileArr[counter];
    key::selectedFunzoneCatCounter = counter;
    playFrom("play");
}

void funzone_mc_410::startGame(Layer& layer) {
    auto& note = addNote(layer, "Getting " + key::selectedFunzoneCat() + " ready..", "joystick");
    auto& spinner = layer.add<ui::Spinner>(QRectF(370, 340, 60, 60));
    layer.add<ui::Button>("backtogames_btn", "Back to games", QRectF(270, 404, 260, 62), ui::Quiet, "video-game")
        .onTap([this] {
            sound::play("backBtn_fx");
            // Loading has set this to "funzoneplay", and only state 2 sets it back. The jump to
            // "cats" skips state 2, so it is done by hand; the list fetched before is shown again.
            key::backkeypos = "funzone";
            playFrom("cats");
        });
    auto& holder = *find("topicmc");
    // The random number makes the address differ from one start to the next, so a cache that goes
    // by the full address will hardly ever have a match.
    const QString address = key::basepath() + "funzone_topics/" + key::fzgame_file() + "?" +
                            net::encode({{"foo", "rnum : " + QString::number(chance().between(0, 9'999'999))}});
    modules::load<FunZoneGame>(layer, address, holder, [this, &note, &spinner](FunZoneGame* game) {
        // A failed load stays on this state, where "Back to games" remains the way out.
        if (!game) {
            spinner.hide();
            note.setText("The game did not come this time. Go back to the games and try again.");
            return;
        }
        // The game is registered and given its variables before the controls appear. The jump
        // comes last because it ends the layer that owns the note and the spinner.
        key::fzstreaks = game;
        game->setvars(*this, key::selectedFunzoneCat(), key::fztodaytarget());
        jumpTo(playing);
    });
}

void funzone_mc_410::buildPlayControls(Layer& layer) {
    auto& finish = layer.add<ui::Button>("finish_btnmc", "Finish", QRectF(12, 10, 150, 58), ui::red, "chequered-flag");
    auto& toppers = layer.add<ui::Button>("viewtopers_btnmc", "Toppers", QRectF(638, 10, 150, 58), ui::blue, "trophy");
    finish.onTap([this] { this->finish(); });
    toppers.onTap([this] {
        sound::play("backBtn_fx");
        showToppers();
    });
    // Added after the two buttons, so that the end panel lies over them.
    layer.addNamed<funzone_streakendmc_430>("sendmc", *this, [this] { showToppers(); });
}

// Closes the round: `finishedGame` makes the lists to send out of the raw record, and the answers
// are written back so that the key agrees with what the server gets. The panel opens at once,
// without waiting for the save or depending on its success.
void funzone_mc_410::finish() {
    sound::play("backBtn_fx");
    const GameScores scores = finishedGame(key::fzQArr(), key::fzUserAArr(), key::fzQTimeArr(), key::fzQcounter());
    key::fzUserAArr = Fields(scores.answers);
    net::save(net::Form("funzone_scores.php", {{"stud_id", key::stud_id},
                                               {"game_id", key::fzgame_id},
                                               {"questions", scores.questions.join(',')},
                                               {"answers", scores.answers.join(',')},
                                               {"timetaken", scores.timetaken.join(',')}}));
    ScreenHandle(find("sendmc")).open();
}

// Serves the button beside the game as well as the one on the end panel; both need the `fzgame_id`
// that `pick` has set.
void funzone_mc_410::showToppers() {
    key::curfunzoneid = key::fzgame_id();
    key::tarvin->getFunzoneToppers(key::curfunzoneid());
}

// Opens the zone chooser first and then sends this clip to state 1, which ends the layers of the
// list or the grid.
void funzone_mc_410::back() {
    sound::play("backBtn_fx");
    key::navigation->openbort();
    jumpTo(1);
}

} // namespace velmora
