/*
 * Runs a puzzle in which words are built letter by letter from shuffled keys. setvars() and
 * setvarsTS() both lead to start(), which resets the game and enters the playing state, where
 * showWord() draws the board from word_ and built_. Each tap goes through pick(), which changes
 * built_ and redraws; a whole word leads to the solved state, and from there to the next word or
 * the closing dialog. The board is redrawn rather than updated, so those two fields hold all the
 * progress.
 */
#include "addons/word_puzzle.h"

#include "contracts/main_root.h"
#include "platform/random.h"

namespace velmora::addons {

namespace {

// Playing and solved must be neighbours, as the board's layer spans both, and finished must come
// last for the heading to span all three.
constexpr int playing = 2;
constexpr int solved = 3;
constexpr int finished = 4;

constexpr WordPuzzle::Word english[] = {
    {"APPLE", "A red or green fruit"}, {"HOUSE", "A home with a roof"}, {"TIGER", "A big cat with stripes"}};
constexpr WordPuzzle::Word science[] = {
    {"PLANT", "It grows from a seed"}, {"WATER", "We drink it every day"}, {"MAGNET", "It pulls iron to itself"}};
constexpr WordPuzzle::Word social[] = {{"RIVER", "Water that flows to the sea"},
                                       {"MAP", "A drawing of a place from above"},
                                       {"VILLAGE", "A small place where people live"}};
constexpr WordPuzzle::Word computers[] = {
    {"MOUSE", "You point and click with it"}, {"SCREEN", "Where you see the pictures"}, {"KEYBOARD", "You type on it"}};

// Names the same subjects as wordsOf() and falls back to English just as it does, so that heading
// and words agree. A new subject has to be added to both.
const char* subjectTitle(const QString& subject) {
    if (subject == "science")
        return "Science";
    if (subject == "social")
        return "Social Studies";
    if (subject == "computers")
        return "Computers";
    return "English";
}

} // namespace

// An unknown or empty subject gets the English words, so the list is never empty.
std::span<const WordPuzzle::Word> WordPuzzle::wordsOf(const QString& subject) {
    if (subject == "science")
        return science;
    if (subject == "social")
        return social;
    if (subject == "computers")
        return computers;
    return english;
}

WordPuzzle::WordPuzzle(Orientation orientation) : Clip(stageRect), orientation_(orientation) {
    during(playing, finished, [this](Layer& layer) {
        layer.add<ui::Backdrop>(ui::Day);
        const QString heading = chapterTitle_.isEmpty() ? QString(subjectTitle(subject_)) + " words" : chapterTitle_;
        layer.add<ui::Ribbon>(heading, ui::blue,
                              orientation_ == Portrait ? QRectF(250, 10, 300, 56) : QRectF(200, 10, 380, 56));
        layer.add<ui::RoundButton>("back_btn", ui::Glyph::Back).onTap([this] { setbacks(); });
        // The button names the position to turn to, not the present one.
        const QString turn = orientation_ == Portrait ? "Turn sideways" : "Stand upright";
        layer.add<ui::Button>("flip_btn", turn, QRectF(596, 12, 192, 54), ui::paper).onTap([] {
            key::addon_host->flipsub();
        });
    });
    // The board outlasts the playing state, so the finished word stays in view behind "Well
    // done!".
    during(playing, solved, [this](Layer& layer) { board_ = layer.addNamed("board", stageRect); });
    stopAt(playing, [this] { showWord(); });
    stopAt(solved);
    during(solved, solved, [this](Layer& layer) {
        auto& well = layer.add<ui::Panel>(around({400, 420}, 300, 56), ui::green, 24, 5);
        well.addNamed<Text>("solved_txt", "Well done!", well.rect(), ui::title(26, ui::white));
        ui::popIn(well);
        layer.after(1200, [this] {
            // Both fields change before the jump, because arriving at playing draws the next word
            // from them. After the last word word_ is past the end of the list, which is why
            // finished is entered instead.
            ++word_;
            built_.clear();
            jumpTo(word_ < static_cast<int>(wordsOf(subject_).size()) ? playing : finished);
        });
    });
    stopAt(finished);
    during(finished, finished, [this](Layer& layer) {
        auto& dialog = layer.add<ui::Dialog>("trophy", "All words solved!");
        dialog.addMessage("You built every word. Play again?");
        dialog.addButton("again_btn", "Play again").onTap([this] {
            // Brings word_ back into range before showWord() runs; built_ was already emptied when
            // the last word was solved.
            word_ = 0;
            jumpTo(playing);
        });
        dialog.addButton("done_btn", "Done", ui::Quiet).onTap([this] { setbacks(); });
        ui::confetti(ui::behind(dialog.card));
    });
}

void WordPuzzle::setvars(const QString&, QuestionHost*, const QString& selectedSub, const QString& subinvoke,
                         ShellRoot*, const QString&, const QString&, const QString&) {
    start(selectedSub, subinvoke, {});
}

void WordPuzzle::setvarsTS(const QString&, QuestionHost*, const QString& selectedSub, const QString& subinvoke,
                           ShellRoot*, const QString&, const QString&, const QString&, const QString&, const QString&,
                           const QString& eng_chaptertitle, const QString&, const QString&, const QString&) {
    // The word "none" stands for no title, and the heading then falls back to the subject's name.
    start(selectedSub, subinvoke, eng_chaptertitle == "none" ? QString() : eng_chaptertitle);
}

// The subject and the title are set before the jump, since the heading and the board are built
// from them.
void WordPuzzle::start(const QString& subject, const QString& subinvoke, const QString& chapterTitle) {
    subject_ = subject;
    chapterTitle_ = chapterTitle;
    firstVisit_ = subinvoke == "new";
    word_ = 0;
    built_.clear();
    jumpTo(playing);
}

// Draws the whole board anew from word_ and built_, on each arrival at playing and after each tap.
void WordPuzzle::showWord() {
    if (!board_)
        return;
    Node& layer = *board_;
    // Clears the last drawing first, or slots and keys would pile up. The first-visit hint goes
    // the same way at the next redraw.
    layer.clear();
    const Word& word = wordsOf(subject_)[word_];
    const QString answer = word.answer;
    const bool portrait = orientation_ == Portrait;
    // A portrait phone's column, fitted into the middle of the stage.
    auto& board =
        layer.add<ui::Panel>(portrait ? QRectF(230, 78, 340, 340) : QRectF(40, 80, 720, 320), ui::paper, 26, 6);
    const double width = board.size().width();
    board.addNamed<Text>("clue_txt", word.clue, QRectF(16, 10, width - 32, 60), ui::body(22));
    // In portrait the slots shrink to fit long words: KEYBOARD gets 308 / 8 = 38.5 for each, while
    // VILLAGE would get 44 and is held to 40.
    const double slotSize = portrait ? std::min(40.0, (width - 32) / answer.size()) : 56;
    const double slotsLeft = (width - slotSize * answer.size()) / 2;
    for (int index = 0; index < answer.size(); ++index) {
        auto& slot =
            board.add<ui::Panel>(QRectF(slotsLeft + index * slotSize + 2, 80, slotSize - 4, slotSize), ui::tint, 10);
        // Slots beyond the letters built so far stay empty.
        const QString shown = index < built_.size() ? built_.mid(index, 1) : QString();
        slot.addNamed<Text>("letter" + QString::number(index), shown, slot.rect(), ui::title(24));
    }

    QStringList letters = answer.split("", Qt::SkipEmptyParts);
    // The seed depends on just the word's place and length, so the keys keep their order when a
    // tap redraws the board. With a fresh shuffle they would jump about under the finger.
    Random order(static_cast<std::uint64_t>(word_ + 7 * answer.size()));
    order.shuffle(letters);
    const int columns = portrait ? 4 : 8;
    // The narrow column takes two rows of keys, which must leave room for "Start again" below them.
    const double keySize = portrait ? 56 : 64, gap = portrait ? 8 : 10;
    // Centres the first row, without counting a gap after its last key: eight letters in portrait
    // make four columns, 248 wide, which start at x 46.
    const double keysLeft = (width - std::min<int>(columns, letters.size()) * (keySize + gap) + gap) / 2;
    for (int index = 0; index < letters.size(); ++index) {
        // Both layouts hold at most eight letters. A ninth would open a row that runs into "Start
        // again": in portrait it would begin at 262, while that button starts at 270.
        const QRectF box(keysLeft + (index % columns) * (keySize + gap),
                         (portrait ? 134 : 170) + (index / columns) * (keySize + gap), keySize, keySize);
        auto& key = board.add<ui::Button>("key" + QString::number(index), letters[index], box, ui::accent(index));
        key.onTap([this, letter = letters[index]] { pick(letter); });
    }
    board
        .add<ui::Button>("clear_btn", "Start again", QRectF(width / 2 - 100, board.size().height() - 70, 200, 56),
                         ui::Quiet)
        .onTap([this] {
            built_.clear();
            showWord();
        });
    // This must be done once only, yet showWord() runs after each tap, so the flag is dropped
    // here.
    if (firstVisit_) {
        // Shown once: the host remembers for the next start of the app that the subjects have been seen.
        firstVisit_ = false;
        key::addon_host->createSubFile();
        auto& hint =
            layer.add<ui::Notice>("light-bulb", "Tap the letters in the right order", around({400, 448}, 440, 52));
        hint.label.setObjectName("hint_txt");
        ui::popIn(hint, 400);
    }
}

// Compares letters and not keys, so either P serves for APPLE, and a key stays on the board after
// use.
void WordPuzzle::pick(const QString& letter) {
    const QString answer = wordsOf(subject_)[word_].answer;
    built_ += letter;
    // One wrong letter empties the whole word and is itself not kept: T, I, T for TIGER leaves
    // nothing, not a new T.
    if (!answer.startsWith(built_))
        built_.clear();
    showWord();
    // The jump comes after the redraw, so that the last letter already stands in its slot when
    // "Well done!" appears.
    if (built_ == answer)
        jumpTo(solved);
}

void WordPuzzle::setbacks() {
    moveMainRoot(root::ssub);
}

} // namespace velmora::addons
