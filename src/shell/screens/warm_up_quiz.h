#pragma once

#include "platform/display/clip.h"

namespace velmora::shell {

/// Quick sums to pass the time while the main module loads.
class WarmUpQuiz final : public Clip {
public:
    explicit WarmUpQuiz(Action addscore);

private:
    void ask(Layer& layer);

    Action addscore_;
    bool showsPointer_;
};

} // namespace velmora::shell
