#pragma once

#include <algorithm>
#include <initializer_list>

namespace velmora {

/// How many entries a list screen can show: the count the server sent, but never more than every list holds.
inline int shownEntries(int total, std::initializer_list<int> listSizes) {
    for (const int size : listSizes)
        total = std::min(total, size);
    return std::max(0, total);
}

} // namespace velmora
