/*
 * Builds the joined table by calling one function per area and merging the results in the listed
 * order. If two areas name the same path, merge keeps the entry that came first.
 */
#include "routes/routes.h"

namespace velmora::server {

Routes allRoutes() {
    Routes all;
    for (const auto area :
         {signInRoutes,        startUpRoutes,        trackingRoutes,    detailsRoutes, navigationRoutes, levelRoutes,
          scorePlayRoutes,     contestRoutes,        achieverRoutes,    profileRoutes, sharingRoutes,    storeRoutes,
          walletRoutes,        referralRoutes,       learningRoutes,    funZoneRoutes, taskRoutes,       feedbackRoutes,
          nativeAccountRoutes, nativeTeachingRoutes, nativeTopperRoutes})
        all.merge(area());
    return all;
}

} // namespace velmora::server
