/*
 * Holds the rules of the slot machine, free of any display state. A name drawn from the bag goes
 * through `resultOf` to become a line of three symbols, and `payFor`, `isLit` and `rollOf` each
 * judge that line on their own. `countUp` turns a gain into the numbers to show, and
 * `placeClearOf` searches for a spot that leaves given boxes uncovered. Chance enters through the
 * `Random` passed in.
 */
#include "belts/slot_rules.h"

#include <QLineF>

#include <algorithm>

namespace velmora::slots {
namespace {

/// In a pattern, P stands for one plain symbol and S for one special, each drawn once a spin.
struct Outcome {
    const char* name;
    const char* voice;
    const char* patterns;
};

// Patterns are split at "; " and then at single spaces, so the spacing is part of the format. A
// code is P, S, or a letter with a digit from 1 to 5. Rows are also addressed by position in
// `outcomeTable`, so reordering them changes the odds.
constexpr Outcome outcomes[] = {
    {"3_dif_cak", "smv", "c1 c2 c3; c2 c3 c4; c3 c4 c5; c5 c4 c3; c4 c3 c2; c3 c2 c1"},
    {"2_sam_cak_1_dif_cak", "tcks", "c1 c1 c2; c2 c3 c2; c4 c5 c5; c5 c3 c5; c3 c1 c1; c5 c2 c5"},
    {"3_sam_cak", "", "P P P"},
    {"1_sp_2_dif_cak", "ospr", "S c5 c4; c2 S c3; c1 c5 S; S c1 c3; c3 S c4; c1 c2 S"},
    {"2_dif_sp_1_cak", "tspr", "s1 P s2; s2 s3 P; P s4 s3; s5 s3 P; s3 P s1; P s2 s5"},
    {"3_dif_sp", "", "s1 s2 s3; s2 s3 s4; s3 s4 s5; s5 s3 s2; s4 s3 s2; s3 s2 s1"},
    {"2_sam_sp_1_cak", "tsps", "s1 s1 P; s2 P s2; P s3 s3; s4 P s4; P s5 s5; s2 s2 P"},
    {"3_sam_sp", "", "S S S"},
};

// Pays for exactly two equal symbols. Two s2 with an s1 give 4 * 4 + 3 = 19; two plain symbols
// with an s3 give 4 + 5 = 9.
Pay pairPay(const Symbol& twin, const Symbol& other) {
    if (twin.isSpecial())
        return {twin.objcoin * twin.objcoin + other.objcoin, "small", "mid"};
    return {4 + other.objcoin, "small", "small"};
}

} // namespace

std::vector<Symbol> symbolTable() {
    std::vector<Symbol> table;
    for (const auto& group : {plainSymbols, plainSymbols, plainSymbols, specialSymbols})
        table.insert(table.end(), group.begin(), group.end());
    table.push_back(losingSymbol);
    return table;
}

QStringList outcomeTable() {
    QStringList names;
    // Repeats set the odds: row 0 fills 10 of the 25 places, rows 5 and 6 four each, rows 1 and 7
    // two each, and rows 2, 3 and 4 one each.
    for (const int row : {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 5, 6, 6, 7, 5, 5, 6, 6, 7})
        names.append(outcomes[row].name);
    return names;
}

QString Bag::draw(Random& random) {
    const QString name = slotsOArr.takeAt(random.between(0, static_cast<int>(slotsOArr.size()) - 1));
    // Refilling as soon as the last name is taken keeps the list from being empty at the next
    // draw, provided the bag was given at least one name.
    if (slotsOArr.isEmpty())
        renewslotsC();
    return name;
}

Result resultOf(const QString& outcome, Random& random) {
    const auto* found = std::ranges::find_if(outcomes, [&](const Outcome& row) { return outcome == row.name; });
    // An unknown name is treated as the first outcome instead of failing.
    const Outcome& row = found == std::end(outcomes) ? outcomes[0] : *found;
    const QStringList pattern = random.pick(QString(row.patterns).split("; ")).split(' ');
    // Drawn once for the whole line, so "P P P" becomes three equal symbols.
    const Symbol plain = random.pick(plainSymbols);
    const Symbol special = random.pick(specialSymbols);
    const auto symbol = [&](const QString& code) {
        if (code.size() == 1)
            return code == "P" ? plain : special;
        // Digits count from 1: "c3" is `plainSymbols[2]`.
        return (code[0] == 'c' ? plainSymbols : specialSymbols)[code[1].digitValue() - 1];
    };
    return {{symbol(pattern[0]), symbol(pattern[1]), symbol(pattern[2])}, row.voice};
}

Pay payFor(const Line& line) {
    const auto& [a, b, c] = line;
    if (a == b && b == c) {
        if (a.isSpecial())
            return {a.objcoin * a.objcoin * a.objcoin, "big", "big"};
        // Three losing symbols are equal too, but neither plain nor special, and pay nothing.
        return a.isPlain() ? Pay{9, "smallsp", "smallsp"} : Pay{};
    }
    if (a == b)
        return pairPay(a, c);
    if (a == c)
        return pairPay(a, b);
    if (b == c)
        return pairPay(b, a);
    // Three different specials such as s1, s2, s3 pay 3 + 4 + 5 = 12 as "mid"; one plain symbol
    // among them makes the win "small".
    const QString size = std::ranges::all_of(line, &Symbol::isSpecial) ? "mid" : "small";
    return {a.objcoin + b.objcoin + c.objcoin, size, size};
}

bool isLit(const Line& line, int reel) {
    const Symbol& symbol = line[reel];
    return symbol.isSpecial() || (symbol.isPlain() && std::ranges::count(line, symbol) > 1);
}

Roll rollOf(const Line& line, int reel) {
    if (reel == 0 || line[0] == losingSymbol)
        return {reel == 2 ? 1000 : 800, 1500};
    if (reel == 1)
        return {2000, 3000};
    return line[0].isSpecial() || line[1].isSpecial() ? Roll{4500, 6000} : Roll{2500, 3500};
}

std::vector<int> countUp(int gain, const QString& wintypeS) {
    // Integer division leaves a remainder that the final push makes up. A "mid" gain of 99 has
    // step 1 and would need 99 ticks, so the limit of 81 cuts it short and the last tick jumps
    // from 80 to 99. A gain below the divisor has step 0, and there the limit is what ends the
    // loop.
    const int step = gain / (wintypeS == "big" ? 80 : wintypeS == "mid" ? 50 : 30);
    const std::size_t mostTicks = wintypeS == "smallsp" ? 71 : 81;
    std::vector<int> shown;
    for (int count = step; count < gain && shown.size() + 1 < mostTicks; count += step)
        shown.push_back(count);
    shown.push_back(gain);
    return shown;
}

std::optional<QRectF> placeClearOf(QSizeF size, QRectF area, const std::vector<QRectF>& keepClear, double smallest) {
    // The free boxes worth trying have their edges on the area's edges or on those of what is kept clear.
    std::vector<double> xs{area.left(), area.right()}, ys{area.top(), area.bottom()};
    for (const QRectF& kept : keepClear) {
        for (const double x : {kept.left(), kept.right()})
            if (x > area.left() && x < area.right())
                xs.push_back(x);
        for (const double y : {kept.top(), kept.bottom()})
            if (y > area.top() && y < area.bottom())
                ys.push_back(y);
    }
    // Scales within a hundredth of each other count as the same, and then the one nearer the middle wins.
    constexpr double sameScale = 0.01;
    std::optional<QRectF> best;
    double bestScale = 0, bestDistance = 0;
    for (const double left : xs)
        for (const double right : xs)
            for (const double top : ys)
                for (const double bottom : ys) {
                    const QRectF free(QPointF(left, top), QPointF(right, bottom));
                    // Pairing each edge with every other also yields empty and reversed boxes,
                    // dropped here. Boxes that merely touch do not intersect, so a free box may
                    // share an edge with a kept one.
                    if (free.width() <= 0 || free.height() <= 0 ||
                        std::ranges::any_of(keepClear, [&free](const QRectF& kept) { return kept.intersects(free); }))
                        continue;
                    // The tighter side decides, and 1 caps it: a size of 556 by 270 in a free box
                    // of 400 by 396 gets 400 / 556, about 0.72.
                    const double scale = std::min({1.0, free.width() / size.width(), free.height() / size.height()});
                    const QRectF placed(free.center() - QPointF(size.width(), size.height()) * scale / 2, size * scale);
                    const double distance = QLineF(placed.center(), area.center()).length();
                    const bool better = !best || scale > bestScale + sameScale ||
                                        (scale > bestScale - sameScale && distance < bestDistance);
                    if (scale >= smallest && better) {
                        best = placed;
                        bestScale = scale;
                        bestDistance = distance;
                    }
                }
    return best;
}

} // namespace velmora::slots
