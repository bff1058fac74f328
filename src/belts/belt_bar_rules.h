#pragma once

#include <algorithm>

// The belt bar counts in its own way: one level for White, two for Yellow and three for every other belt.
namespace velmora::belt_bar {

constexpr int levelsOf(int belt) {
    return std::min(belt + 1, 3);
}

struct Progress {
    /// The current belt, or 9 when all are done.
    int beltcounter;
    /// The levels done in it.
    int beltlevel;

    bool operator==(const Progress&) const = default;
};

constexpr Progress setlevels(int levelsDone) {
    Progress progress{0, levelsDone};
    while (progress.beltcounter < 9 && progress.beltlevel >= levelsOf(progress.beltcounter))
        progress.beltlevel -= levelsOf(progress.beltcounter++);
    return progress;
}

} // namespace velmora::belt_bar
