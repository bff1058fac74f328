#pragma once

#include "platform/display/clip.h"
#include "registry/key.h"

namespace velmora {

/// A festival greeting card, loaded as a module into the greetings gallery. It draws itself within 480 x 800 from
/// its origin, in the name of the tuition centre it is given.
class GreetingCard {
public:
    static constexpr QSize size{480, 800};

    virtual ~GreetingCard() = default;

    /// Called once, right after the card is placed. `grbase` is the gallery.
    virtual void setvars(Node* grbase, const QString& tutionname, const QString& paytmphone,
                         const QString& tutionlocation) = 0;
};

namespace key {
/// The greetings gallery, and the card it shows; empty while a card loads.
inline constexpr ServiceKey<Clip> grbase{"grbase"};
inline constexpr ServiceKey<GreetingCard> sgr{"sgr"};
} // namespace key

} // namespace velmora
