#pragma once

#include "ui/kit.h"

namespace velmora {

/// A short film after a level, with a count of the level's answers before it and its result after it. The film
/// after a practice level and the one after a qualifier differ only in what the table says.
class braindevmc_904 : public Clip {
public:
    struct Kind {
        const char* file;
        /// Whether the answers counted are the qualifier's.
        bool qualifier;
    };
    static constexpr Kind practice{"brain_video/analysing_performace.flv", false};
    static constexpr Kind qualifier{"brain_video/brain_power_mobi.flv", true};

    /// `ended` runs when the result part is over; the qualifier's film leaves that to its target clip.
    explicit braindevmc_904(const Kind& kind, Action ended = {});

private:
    void countAnswers(Layer& layer);
    void playFilm(Layer& layer);
    void showResult(Layer& layer);

    const Kind& kind_;
    Action ended_;
};

/// Shows whether the qualifier's target was reached, and hands over to the main root.
class achievd_notachvd_mc_906 : public Clip {
public:
    achievd_notachvd_mc_906();
};

/// The belt and, after White, the speed that belongs to it, sliding in from above over the night sky: the panel
/// `speeddiplay`, its proceed button hidden, and the figure `speedtxt` hidden until `bringInSpeed`.
Node& addSpeedDisplay(Layer& layer, bool withSpeed);
/// Slides the figure in from the right.
void bringInSpeed(Text& speedtxt);

/// The speed panel on its own. Nothing places it: shown, it slides in, brings its figure in and rests, and its proceed
/// button is never armed.
class speedacurcyscrn_mc_766 : public Clip {
public:
    speedacurcyscrn_mc_766();
};

/// Announces the belt and, after White, counts up the speed that belongs to it.
class timeupmc_899 : public Clip {
public:
    timeupmc_899();

private:
    void announce(Layer& layer, bool withSpeed);
    void countUp(Layer& layer);
    void offerProceed(const QString& path, Action proceed);

    Ref<Text> speedtxt;
};

} // namespace velmora
