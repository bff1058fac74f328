#pragma once

#include "registry/keys/topics.h"

namespace velmora {

/// The keys that hold one look for questions and options.
struct StyleSet {
    const TextKey& questionFont;
    const TextKey& optionFont;
    const TextKey& questionFilters;
    const ListKey& optionFilters;
    const ListKey& optionBoxes;
    const TextKey& hoverSound;
    const TextKey& clickSound;
};

/// The set that a host's `getStyleFn` named.
inline StyleSet styleSet(const QString& name) {
    using namespace key;
    if (name == "s0")
        return {sq0_font, so0_font, s0_qfilter, s0_filterArr, s0_boxArr, s0_oversnd, s0_clicksnd};
    return {sq1_font, so1_font, s1_qfilter, s1_filterArr, s1_boxArr, s1_oversnd, s1_clicksnd};
}

} // namespace velmora
