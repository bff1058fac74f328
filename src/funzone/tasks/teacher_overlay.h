#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Lies over the app while it shows nothing of its own: for a teacher on state 2, for a student in a task on state 3.
class teacherviews_mc_151 final : public Clip {
public:
    static constexpr int teacher = 2;
    static constexpr int student = 3;

    teacherviews_mc_151();
};

} // namespace velmora
