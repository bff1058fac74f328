#pragma once

#include "ui/kit.h"

namespace velmora {

/// Plays the topic's sponsor ad between two questions, counts the view and asks the next question.
class adshowmc_731 : public Clip {
public:
    adshowmc_731();

private:
    void loadAd(Layer& layer);
    void finish();

    Ref<Node> adclip;
    Ref<Clip> lmc;
    /// Whether an ad was put on screen by this opening.
    bool shown_ = false;
};

} // namespace velmora
