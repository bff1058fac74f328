#pragma once

#include "ui/buttons.h"

namespace velmora {

/// One chapter of the grid, in one of four colours, wearing the chapter's own picture once it has come.
class chapterbtnmc final : public ui::Tile {
public:
    chapterbtnmc(int counter, QRectF box);

    /// Fetches the chapter's own picture and pops it in.
    void loadcimg();

    const QString chapterimg;
    const QString studlevel;
    const QString toplevel;
};

} // namespace velmora
