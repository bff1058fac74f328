#pragma once

// How a screen asks again for a list that the server refused.
#include "platform/clock/owner.h"

namespace velmora::store {

inline constexpr int listTries = 3;
inline constexpr int listRetryPauseMs = 2000;

/// After a refusal: asks again after a pause until the tries are spent, then gives up and counts from the start.
inline void askAgainOrGiveUp(Owner& owner, int& tries, Action again, const Action& giveUp) {
    if (++tries < listTries)
        return void(owner.after(listRetryPauseMs, std::move(again)));
    tries = 0;
    giveUp();
}

} // namespace velmora::store
