/*
 * Decides the next target of score play and turns medals, counts and ranks into the labels and
 * tiles that show it. The order of `medals` ties the functions together: 0 to 2 are medals and 3
 * to 5 are the city, state and national tops.
 */
#include "contests/score_rules.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace velmora::scores {

std::optional<Target> nextTarget(const Standing& s) {
    const double m = s.own;
    if (std::isnan(m))
        return std::nullopt;
    // Reaching a threshold exactly moves on to the next rung. A threshold that is NaN fails the
    // comparison, so its rung is skipped.
    if (m < s.bronze)
        return Target{s.bronze, medals[0], s.bronzeComplexity};
    if (m < s.silver)
        return Target{s.silver, medals[1], s.silverComplexity};
    if (m < s.gold)
        return Target{s.gold, medals[2], s.goldComplexity};

    const double c = s.city, st = s.state, n = s.nation;
    // A top score must be beaten, not equalled, hence the added one. All topper targets use the
    // gold complexity.
    const auto topper = [&s](double score, int medal) { return Target{score + 1, medals[medal], s.goldComplexity}; };
    // Equal tops merge into the widest title: with all three at 120 and own 110, the target is 121
    // for the national top.
    if (st == c && n == c && m <= n)
        return topper(n, 5);
    if (st == c && n != st && m <= st)
        return topper(st, 4);
    if (st != c && m <= c)
        return topper(c, 3);
    if (st != c && n != st && m <= st)
        return topper(st, 4);
    // Own 150 against a national 120 gives 151. Without a national score, the student's own is
    // used.
    return topper(std::isnan(n) ? m : std::max(m, n), 5);
}

int medalIndex(const QString& medal) {
    const auto found = std::ranges::find(medals, medal);
    return found == medals.end() ? -1 : static_cast<int>(found - medals.begin());
}

QString certificateLabel(const QString& medal) {
    static constexpr std::array labels{"bm", "sm", "gm", "ct", "st", "nt"};
    const int index = medalIndex(medal);
    return index < 0 ? QString() : labels[index];
}

int taskStatusEntry(const QString& medal) {
    // Every topper shares gold's entry 2, and an unknown medal gives -1.
    return std::min(medalIndex(medal), 2);
}

std::array<Tile, 3> topperTiles(const QString& medal, double city, double state, double nation) {
    std::array tiles{Tile::Plain, Tile::Plain, Tile::Plain};
    const int aimed = medalIndex(medal) - 3;
    if (aimed < 0)
        return tiles;
    const std::array tops{city, state, nation};
    tiles[aimed] = Tile::Aimed;
    // Walks from the aimed tile down to the city. Aiming at the nation with tops 90, 120, 120
    // marks the state Aimed too, and the city Beaten.
    for (int wider = aimed - 1; wider >= 0; --wider)
        tiles[wider] = tops[wider] == tops[aimed] && tiles[wider + 1] == Tile::Aimed ? Tile::Aimed : Tile::Beaten;
    return tiles;
}

QString milestoneLabel(int count) {
    static const std::map<int, QString> labels{
        {10, "m10"},   {20, "m20"},   {30, "m30"},   {40, "m40"},   {60, "m60"},   {70, "m70"},
        {80, "m80"},   {90, "m90"},   {150, "m150"}, {250, "m299"}, {399, "m399"}, {499, "m499"},
        {599, "m599"}, {699, "m699"}, {799, "m799"}, {899, "m899"}, {999, "m999"}};
    // Only exact counts match: 40 earns "m40", while 41 and 50 earn nothing.
    const auto found = labels.find(count);
    return found == labels.end() ? QString() : found->second;
}

QString ordinalSuffix(int rank) {
    // Tested before the last digit, so 112 reads "th" while 122 reads "nd".
    if (const int lastTwo = rank % 100; lastTwo >= 11 && lastTwo <= 13)
        return "th";
    switch (rank % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace velmora::scores
