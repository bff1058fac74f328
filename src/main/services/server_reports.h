/*
 * Declares one node that stands behind three separate contracts, so that a caller which only
 * counts shares need know nothing of ads or classes. The overrides take plain strings and numbers,
 * while the step that sends a request and the log stay private to the node.
 */
#pragma once

#include "contracts/catalogue.h"
#include "contracts/debug_log.h"
#include "contracts/reports.h"
#include "platform/net/request.h"

namespace velmora {

/// The main module's small exchanges with the server: ads, share counts and the student's class.
class ServerReports final : public Node, public SponsorAds, public ShareCounters, public ClassReports {
public:
    ServerReports();

    void getAdId() override;
    void sendAdCount(const QString& ad_type, const QString& ad_id, int numofq) override;

    void updatecountNotShared(const QString& type) override;
    void sharefbgiftpurchased(const QString& shareType, const QString& gift, const QString& category,
                              const QString& giftto) override;

    void saveclass() override;
    void sendclassid() override;
    void sendclassidFn(const QString& classId) override;

private:
    void sendAndLog(const net::Request& request);

    DebugLog zslog;
};

} // namespace velmora
