#pragma once

#include "contracts/catalogue.h"
#include "contracts/navigation.h"

namespace velmora {

/// Takes each user to their first screen, and brings them back to the lists from elsewhere.
class StartRouting final : public Node, public Navigation, public DailyContest {
public:
    explicit StartRouting(Clip& mainRoot);

    /// Leaves the main root's first state, under the native panel or form that the user meets first.
    void takeFirstStep();

    void routeByClass() override;
    void openbort() override;
    void backfromvoice() override;
    void backtochapOrtop() override;
    void getContestInfo() override;

private:
    void route();

    Clip& mainRoot_;
};

/// The classes below class 1 have no subjects to choose from.
bool isPrePrimary(const QString& classId);

} // namespace velmora
