#pragma once

#include "contracts/level_screens.h"
#include "ui/kit.h"

namespace velmora {

/// A short break after a qualifier: the break-time intro, then a refreshment movie from the package.
class refreshments_mc_814 : public Clip, public RefreshmentHost {
public:
    /// The movie that the break plays.
    static constexpr const char* movie = "refreshments/health_drink";

    refreshments_mc_814();

    void gotonextLevel() override;

private:
    void loadMovie(Layer& layer);

    Ref<Node> refreshmc;
};

/// Says that it is time for a break, and moves its host on when it has.
class refresh_brktime_mc_815 : public Clip {
public:
    explicit refresh_brktime_mc_815(Clip& host);
};

} // namespace velmora
