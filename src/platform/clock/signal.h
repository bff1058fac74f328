#pragma once

#include "platform/clock/owner.h"

namespace velmora {

/// An event with any number of listeners, each of which stops listening when its owner ends.
template <class... Arguments>
class Signal {
public:
    using Listener = std::function<void(const Arguments&...)>;

    void listen(Owner& owner, Listener listener) {
        std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
        auto kept = std::make_shared<Listener>(owner.guard(std::move(listener)));
        listeners_.push_back(kept);
        owner.onEnd([kept] {});
    }

    void operator()(const Arguments&... arguments) const {
        for (const auto& entry : std::vector(listeners_))
            if (const auto listener = entry.lock())
                (*listener)(arguments...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

} // namespace velmora
