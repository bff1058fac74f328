#pragma once

#include "platform/display/clip.h"

namespace velmora {

/// Says that a topic is closed: by the teacher, or until another day.
class LockNotice final : public Clip {
public:
    enum Reason { Teacher, Day };

    explicit LockNotice(Reason reason);
};

} // namespace velmora
