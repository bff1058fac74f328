#pragma once

#include "ui/panels.h"

namespace velmora {

/// A level's round button on the path, in its belt's colour: starred when done, large when open, or locked.
class levelbtnmc : public Node {
public:
    enum Look { Done, Open, Locked };

    levelbtnmc(int level, Look look, QPointF centre);

    /// Stamps the star on a level that was just cleared.
    void compltd();
    /// Asks for a tap.
    void play();

private:
    ui::Panel* halo_ = nullptr;
    Picture* mark_ = nullptr;
};

} // namespace velmora
