#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Announces the free spins, asks for the first, and counts one each time it is played from "cc".
class as_autospinenjoy_mc_872 : public Clip {
public:
    as_autospinenjoy_mc_872();

private:
    void announce(Layer& layer);
    void showCount(Layer& layer);

    int curc = 0;
};

} // namespace velmora
