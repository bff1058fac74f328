#pragma once

#include "belts/slot_machine.h"

namespace velmora {

class Text;

/// Celebrates a winning spin, counts its coins up, and hands back to level play.
class win_messages_mc_882 : public Clip {
public:
    explicit win_messages_mc_882(maingamemc_837& machine);

private:
    void build(Layer& layer);
    void setwin();
    void addC();
    void flyAway();
    void handBack();

    maingamemc_837& machine_;
    Layer& open_;
    Ref<Node> dmc;
    Ref<Node> score;
    Ref<Text> ins;
    Ref<Clip> celebration_;
    Job counting_;
};

} // namespace velmora
