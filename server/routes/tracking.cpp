// Usage events and counts, which are kept and never read back by the app.
#include "routes/routes.h"

namespace velmora::server {
namespace {

constexpr int lastChannel = 10;

} // namespace

// Each path is paired with a handler that keepsEvent makes from an event name and the form fields
// to keep with it, so a new event needs only a new entry.
Routes trackingRoutes() {
    Routes routes{
        {"velmora_track.php", keepsEvent("milestone", {"eventvar"})},
        {"update_studenttracking.php", keepsEvent("counter", {"trackcode"})},
        {"save_loading_time_n_score.php", keepsEvent("loading", {"warmupscore", "loadingtime"})},
        {"class_track.php", keepsEvent("class viewed", {"class_id"})},
        {"saveadcount.php", keepsEvent("ad shown", {"ad_id", "ad_type", "numofq"})},
        {"update_count_not_shared.php", keepsEvent("share declined", {"type"})},
        {"save_levelfailcount.php", keepsEvent("qualifier failed", {"topic_id", "belt", "totq", "ansq", "task"})},
        {"sendcongratscount.php", keepsEvent("congratulations seen", {"congcount"})},
    };
    // Channel 0 has the bare ending and 1 to 10 have _1 to _10, which makes 11 paths for each of
    // the two events. The channel itself is not passed to keepsEvent.
    for (int channel = 0; channel <= lastChannel; ++channel) {
        const QString ending = channel == 0 ? ".php" : QString("_%1.php").arg(channel);
        routes["save_vxuserevents" + ending] = keepsEvent("usage", {"eventvar"});
        routes["fb_userevents" + ending] = keepsEvent("social usage", {"fb_userid", "eventvar"});
    }
    return routes;
}

} // namespace velmora::server
