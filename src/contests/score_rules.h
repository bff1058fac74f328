#pragma once

#include <QString>

#include <array>
#include <optional>

// The plain rules of score play: which target comes next, which counts earn praise, how ranks read.
namespace velmora::scores {

/// What the target rule reads. Scores that are not numbers are NaN.
struct Standing {
    double own;
    double bronze, silver, gold;
    double bronzeComplexity, silverComplexity, goldComplexity;
    double city, state, nation;
};

/// The target in force: the count that reaches it, its medal, and how often a harder question comes.
struct Target {
    double score;
    QString medal;
    double complexity;
    bool operator==(const Target&) const = default;
};

/// The next target for a student at `standing.own`. None when that is not a number: the target stays as it was.
/// Above every top score the next is always a national one above the student's own score, so the ladder never
/// sticks and never leads below what the student has already made.
std::optional<Target> nextTarget(const Standing& standing);

/// The six medals, from Bronze to the national top.
inline constexpr std::array<const char*, 6> medals{"Bronze",     "Silver",      "Gold",
                                                   "City Toper", "State Toper", "National Toper"};
/// The medal's place in the ladder, or -1.
int medalIndex(const QString& medal);
/// The certificate label of a medal: "bm", "sm", "gm", "ct", "st" or "nt"; empty for anything else.
QString certificateLabel(const QString& medal);
/// The entry of a task's medal statuses that a medal completes.
int taskStatusEntry(const QString& medal);

/// How a topper tile of the target badge looks.
enum class Tile { Plain, Aimed, Beaten };
/// The city, state and national tiles for a topper target; all plain for a medal. A wider top that equals the
/// aimed one is part of the same target.
std::array<Tile, 3> topperTiles(const QString& medal, double city, double state, double nation);

/// The praise shown at a run count, such as "m10"; empty when the count earns none.
QString milestoneLabel(int count);

/// "st", "nd", "rd" or "th" after a rank.
QString ordinalSuffix(int rank);

} // namespace velmora::scores
