#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// The main root's choice between the belts of a topic and a run of score play, with a mark on whichever is closed.
class PlayChoice final : public Node {
public:
    explicit PlayChoice(Clip& mainRoot);

private:
    void build(Layer& layer);
    static void buildLessonChoice(Layer& layer);
    static void beltsPlay();
    static void scorePlay();
    static void backtotopicksClicked();
};

} // namespace velmora
