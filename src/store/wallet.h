#pragma once

// The wallet: diamonds redeemed for money paid to a payout phone number.
#include "contracts/debug_log.h"
#include "platform/display/clip.h"

namespace velmora {

/// Shows the balance and the redeem tiers, takes the payout number, and sends the chosen redemption.
class walletmc_132 : public Clip {
public:
    walletmc_132();

    /// A tier's row was tapped.
    void chooseTier(int diamonds, int price);

    int selectedDiamonds = 0;
    int selectedPrice = 0;
    DebugLog tlog;

private:
    Clip* sorry_ = nullptr;
};

} // namespace velmora
