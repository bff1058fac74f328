#pragma once

#include "platform/display/clip.h"
#include "ui/buttons.h"

namespace velmora {

/// A lock on a tile, with the day on which its topic opens again. It shows on state 2.
class templockmc_640 final : public Clip {
public:
    templockmc_640(QRectF box, const QString& lockopendateshort);
};

/// One topic of the grid: its title, the belt being worked for, its plays, reactions and certificates.
class tbtnmc final : public ui::Slab {
public:
    tbtnmc(int counter, QRectF box);

    int getclearedbelts() const;

private:
    void addBeltStripe();
    void addButtons();
    void addShareSwitch();

    /// Whether the topic is to be shared: "yes" when the tile is made. Nothing reads it yet.
    QString sharestatus = "yes";
    int curcounter;
    int studlevel;
};

} // namespace velmora
