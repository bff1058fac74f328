/*
 * Declares one function per area, each returning that area's table of paths and handlers, and the
 * function that joins them. A new area must also enter the list in allRoutes to reach the joined
 * table.
 */
#pragma once

#include "routes/call.h"

namespace velmora::server {

Routes signInRoutes();
Routes startUpRoutes();
Routes trackingRoutes();
Routes detailsRoutes();
Routes navigationRoutes();
Routes levelRoutes();
Routes scorePlayRoutes();
Routes contestRoutes();
Routes achieverRoutes();
Routes profileRoutes();
Routes sharingRoutes();
Routes storeRoutes();
Routes walletRoutes();
Routes referralRoutes();
Routes learningRoutes();
Routes funZoneRoutes();
Routes taskRoutes();
Routes feedbackRoutes();
Routes nativeAccountRoutes();
Routes nativeTeachingRoutes();
Routes nativeTopperRoutes();

/// The routes of all areas together.
Routes allRoutes();

} // namespace velmora::server
