#pragma once

#include "platform/random.h"

#include <QRectF>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace velmora::slots {

/// What one point of a spin's coin value adds to the balance.
inline constexpr int coinsPerPoint = 500;

/// A kind of picture on the reels.
struct Symbol {
    const char* objtype;
    int objcoin;
    const char* picture;

    bool isPlain() const { return objcoin == 1; }
    bool isSpecial() const { return objcoin > 1; }
    bool operator==(const Symbol& other) const { return QLatin1String(objtype) == QLatin1String(other.objtype); }
};

inline constexpr auto plainSymbols = std::to_array<Symbol>({
    {"c1", 1, "cupcake"},
    {"c2", 1, "shortcake"},
    {"c3", 1, "doughnut"},
    {"c4", 1, "birthday-cake"},
    {"c5", 1, "cookie"},
});
inline constexpr auto specialSymbols = std::to_array<Symbol>({
    {"s1", 3, "cherries"},
    {"s2", 4, "bell"},
    {"s3", 5, "rocket"},
    {"s4", 6, "crown"},
    {"s5", 7, "gem-stone"},
});
inline constexpr Symbol losingSymbol{"w1", 0, "fork-and-knife-with-plate"};

/// The symbols that three reels show.
using Line = std::array<Symbol, 3>;

/// The plain symbols three times over, the specials, and last the losing symbol.
std::vector<Symbol> symbolTable();

/// The names of the 25 outcomes that make up one cycle of winning spins.
QStringList outcomeTable();

/// Deals out every outcome once, in random order, before any comes again.
class Bag {
public:
    explicit Bag(QStringList outcomes) : all_(std::move(outcomes)), slotsOArr(all_) {}

    QString draw(Random& random);
    void renewslotsC() { slotsOArr = all_; }

private:
    QStringList all_;
    QStringList slotsOArr;
};

struct Result {
    Line line;
    /// The win voice, for the outcomes that have one.
    QString voice;
};

/// Picks one of the outcome's patterns and fills it in.
Result resultOf(const QString& outcome, Random& random);

struct Pay {
    int curcoins = 0;
    /// Chooses the celebration. Empty for a loss, as is `wintypeS`.
    QString wintype;
    /// Chooses the sound and the speed of the count-up.
    QString wintypeS;
};

Pay payFor(const Line& line);

/// Whether a reel's box lights up: for a special, and for a plain symbol that has a twin.
bool isLit(const Line& line, int reel);

/// When a reel makes its stop sound and when it comes to rest, in milliseconds from its start.
struct Roll {
    int cue;
    int slide;
};

/// The last reel keeps the player waiting when a special is already showing.
Roll rollOf(const Line& line, int reel);

/// The numbers that a win's count-up shows, one a tick. The last is the gain itself.
std::vector<int> countUp(int gain, const QString& wintypeS);

/// Where the machine, drawn `size` large, stands in `area` so that it covers nothing of `keepClear`: as large as it
/// can be there, up to its own size, and then as near the middle of the area as it can be. Nothing when it would be
/// smaller than `smallest` of its size everywhere.
std::optional<QRectF> placeClearOf(QSizeF size, QRectF area, const std::vector<QRectF>& keepClear, double smallest);

} // namespace velmora::slots
