/*
 * Finds belts by name and works out the current belt from the level.
 */
#include "contracts/belts.h"

#include "registry/keys/play.h"

namespace velmora {

int beltIndex(const QString& name) {
    for (int index = 0; index < beltCount; ++index)
        if (name.compare(beltAt(index).name, Qt::CaseInsensitive) == 0)
            return index;
    return -1;
}

void getBelt() {
    // Without a level, the belt and place already set stay in force.
    if (const int level = key::clevel(); level > 0) {
        key::beltcounter = beltOfLevel(level);
        key::beltlevel = levelWithinBelt(level);
    }
    // Level 7 is place 1 of belt 2, so this is true; level 6 is place 3 of belt 1, so it is false.
    key::slotsrun = key::beltlevel() != levelsPerBelt;
    key::curbelt = beltAt(key::beltcounter()).name;
}

} // namespace velmora
