#pragma once

#include "platform/random.h"

#include <array>

namespace velmora::shell {

struct WarmUpQuestion {
    int first;
    const char* sign;
    int second;
    int answer;
    /// The answer and one wrong number, in either order.
    std::array<int, 2> options;
};

WarmUpQuestion drawWarmUpQuestion(Random& random);

} // namespace velmora::shell
