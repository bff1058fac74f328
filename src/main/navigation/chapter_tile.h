#pragma once

#include "ui/buttons.h"

namespace velmora {

/// One chapter of the grid, in one of four looks.
class chapterbtnmc final : public ui::Tile {
public:
    chapterbtnmc(int counter, QRectF box);

    /// Fetches the chapter's own picture, which then takes the place of the look's.
    void loadcimg() { picture.load(chapterimg); }

    const QString chapterimg;
    const QString studlevel;
    const QString toplevel;
};

} // namespace velmora
