/*
 * Lays four sections, one for each law, end to end on a single timeline. The table gives each its
 * frames, words, formula and a coded example; the constructor turns a row into a label, a board,
 * two texts and a stop, and schedules the example. When that moment comes, the example is built
 * piece by piece from tiles and words, measured, and centred as a row. A caller asks labelOf where
 * to start and is called back at the section's end.
 */
#include "topics/second/exponent_laws/law_pictures.h"

#include "topics/host/exponent_markup.h"
#include "ui/motion.h"

namespace velmora::topics::exponent_laws {
namespace {

constexpr double tilePitch = 31;
constexpr double tileHeight = 40;
constexpr double exampleMiddle = 238;
constexpr char tilesMark = '#';

// Both first and last are frames of the clip. A section's ranges must not overlap its neighbours',
// and its length must leave room for the example, which starts 68 frames in.
struct Section {
    Law law;
    int first;
    int last;
    QString words;
    QString formula;
    /// After a "#" each letter is a tile, a capital is one that cancels, and a "/" starts a denominator.
    QStringList example;
};

// The table is static because the constructor's callbacks keep references to its rows and use them
// long after the constructor has returned. Its order differs from that of Law, so a row must be
// looked up by its law and not by the enum's value.
const std::array<Section, 4>& sections() {
    static const std::array<Section, 4> table{{
        {Law::SharedExponent,
         2,
         190,
         "Same exponent: multiply the bases.",
         power("a", "n") + " × " + power("b", "n") + " = " + power("(a × b)", "n"),
         {power("a", "3") + " × " + power("b", "3"), "=", "#aaa", "×", "#bbb", "=", "#ab", "#ab", "#ab",
          power("= (ab)", "3")}},
        {Law::PowerOfPower,
         191,
         360,
         "A power of a power: multiply the exponents.",
         power("(" + power("a", "m") + ")", "n") + " = " + power("a", "m × n"),
         {power("(" + power("a", "2") + ")", "3"), "=", "#aa", "×", "#aa", "×", "#aa", power("= a", "6")}},
        {Law::ProductOfPowers,
         361,
         530,
         "Multiplying with the same base: add the exponents.",
         power("a", "m") + " × " + power("a", "n") + " = " + power("a", "m + n"),
         {power("a", "3") + " × " + power("a", "2"), "=", "#aaa", "×", "#aa", power("= a", "5")}},
        {Law::QuotientOfPowers,
         531,
         700,
         "Dividing with the same base: subtract the exponents.",
         power("a", "m") + " / " + power("a", "n") + " = " + power("a", "m − n"),
         {power("a", "5") + " / " + power("a", "2"), "=", "#aaaAA/AA", "=", "#aaa", power("= a", "3")}},
    }};
    return table;
}

void addTile(Node& group, QChar letter, QPointF place) {
    // The test for a capital comes first, so a cancelled letter is grey whichever letter it is;
    // the tile still shows it in lower case, with a slanted bar across it.
    const QColor colour = letter.isUpper() ? ui::muted : letter == 'a' ? ui::blue : ui::orange;
    auto& tile = group.add<ui::Panel>(QRectF(place, QSizeF(tilePitch - 2, tileHeight)), colour, 8, 3);
    tile.add<Text>(QString(letter.toLower()), tile.rect().adjusted(0, 0, 0, -3), sentence(20));
    if (letter.isUpper())
        tile.add<ui::Panel>(around(tile.rect().center(), 44, 3), ui::gold).setRotation(-55);
}

Node& addTiles(Node& row, const QString& letters) {
    const QStringList levels = letters.split('/');
    constexpr double levelPitch = tileHeight + 11;
    // The first level sets the width, so a numerator must be at least as long as its denominator.
    // "aaaAA/AA" gives 5 × 31 = 155 wide and 51 + 40 = 91 high.
    Node& group =
        row.add(QRectF(0, 0, tilePitch * levels.first().size(), levelPitch * (levels.size() - 1) + tileHeight));
    // Levels are aligned on the right: in "aaaAA/AA" the lower tiles start at 155 - 62 = 93, right
    // under the two capitals that they cancel.
    for (int level = 0; level < levels.size(); ++level)
        for (double left = group.size().width() - tilePitch * levels[level].size();
             const QChar letter : levels[level]) {
            addTile(group, letter, {left, level * levelPitch});
            left += tilePitch;
        }
    // The middle of a group of two levels, at 45.5, falls in the gap of 11 between the tiles,
    // which is where the fraction bar goes.
    if (levels.size() > 1)
        group.add<ui::Panel>(around(group.rect().center(), group.size().width(), 3), ui::white);
    return group;
}

Node& addWords(Node& row, const QString& markup) {
    auto& words = row.add<Text>("", QRectF(0, 0, 400, 48), sentence(26));
    words.setRichText(raiseExponents(markup));
    // The text is first laid out in a wide box and the box is then cut to the width of the words,
    // since addExample places the next piece by this width.
    words.setBox({0, 0, words.wordsRect().width() + 2, 48});
    return words;
}

/// The pieces pop in from left to right.
void addExample(Node& sheet, const QStringList& pieces) {
    constexpr double gap = 10;
    Node& row = sheet.addNamed("example");
    double left = 0;
    for (int index = 0; const QString& text : pieces) {
        Node& piece = text.startsWith(tilesMark) ? addTiles(row, text.mid(1)) : addWords(row, text);
        // Moving each piece up by half its height centres all of them on the row's y of 0, so
        // words, single tiles and a stacked fraction line up.
        piece.setPos(left, -piece.size().height() / 2);
        left += piece.size().width() + gap;
        // Pop-ins are spread over 2800 whatever the number of pieces: with ten of them the values
        // are 0, 280 and so on up to 2520.
        ui::popIn(piece, 2800 * index++ / static_cast<int>(pieces.size()));
    }
    // After the loop left includes a gap behind the last piece, which is taken off before halving
    // so that the row sits in the middle.
    row.setPos(stageRect.center().x() - (left - gap) / 2, exampleMiddle);
}

QString labelAt(std::size_t index) {
    return QString("f%1").arg(index + 1);
}

} // namespace

LawPictures::LawPictures(const Action& showAnswerMain) {
    for (std::size_t index = 0; const Section& section : sections()) {
        label(labelAt(index++), section.first);
        board(section.first, {16, 72, 768, 224});
        write(section.first + 4, "words", section.words, {32, 80, 736, 38});
        write(section.first + 34, "formula", section.formula, {32, 120, 736, 62}, figure(42));
        // Built when the frame is reached, so that the staggered pop-ins begin then.
        at(section.first + 68, [this, &section] { addExample(sheet, section.example); });
        stopAt(section.last, showAnswerMain);
    }
}

QString LawPictures::labelOf(Law law) {
    // The search relies on a row for every law; for a product of powers it finds index 2, hence
    // "f3".
    return labelAt(std::ranges::find(sections(), law, &Section::law) - sections().begin());
}

} // namespace velmora::topics::exponent_laws
