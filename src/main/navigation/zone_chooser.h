#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Offers training, the live battle, the weekly contest, the fun zone and the live lessons.
class bs1_stdZone_mc_183 final : public Clip {
public:
    bs1_stdZone_mc_183();

    /// Whether this opening offers the lesson of the chapter that the child asked to learn, as well as the other
    /// choices. It holds until the chooser closes.
    void offerLesson(bool offered) { lessonOffered_ = offered; }

    /// The sound of a choice, which the fun zone's and the lessons' banners within the chooser play too.
    static void playstdZoneBtns_fx();
    static void playbackBtn_fx();

private:
    void build(Layer& layer);
    /// From `state` on, a tap plays the choice sound, goes where `leave` leads and closes the chooser.
    void armAt(int state, Node& button, Action leave);
    void backTsClicked();

    bool lessonOffered_ = false;
};

} // namespace velmora
