#pragma once

#include "registry/key.h"

namespace velmora {

/// Chooses the sponsor ad of a play and counts its showings.
class SponsorAds {
public:
    virtual ~SponsorAds() = default;

    virtual void getAdId() = 0;
    virtual void sendAdCount(const QString& ad_type, const QString& ad_id, int numofq) = 0;
};

/// Tells the server what was shared and what was not.
class ShareCounters {
public:
    virtual ~ShareCounters() = default;

    virtual void updatecountNotShared(const QString& type) = 0;
    virtual void sharefbgiftpurchased(const QString& shareType, const QString& gift, const QString& category,
                                      const QString& giftto) = 0;
};

namespace key {
inline constexpr ServiceKey<SponsorAds> sponsor_ads{"sponsor_ads"};
inline constexpr ServiceKey<ShareCounters> share_counters{"share_counters"};
} // namespace key

} // namespace velmora
