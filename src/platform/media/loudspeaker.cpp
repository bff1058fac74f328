/*
 * Forwards to whichever media devices were opened, so that callers need not deal with the library
 * behind them.
 */
#include "platform/media/loudspeaker.h"

#include "platform/media/devices.h"

namespace velmora {

bool Loudspeaker::isPresent() {
    return media::devices().hasLoudspeaker();
}

std::unique_ptr<Loudspeaker> Loudspeaker::open(const Wave& wave, double volume, bool loops) {
    return media::devices().loudspeaker(wave, volume, loops);
}

} // namespace velmora
