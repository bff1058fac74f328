/*
 * Sends user events and tracking codes to the server as forms. attrack and fbtrack spread their
 * posts over eleven endpoints, and each keeps its own turn, so neither moves the other on.
 */
#include "shell/tracking.h"

#include "platform/net/net.h"
#include "shell/shell_keys.h"

namespace velmora::shell {
namespace {

constexpr int endpointsInTurn = 11;

/// The endpoint whose turn it is: the plain one, then those numbered 1 to 10.
QString takeTurn(const QString& stem, int& turn) {
    // exchange hands back the old turn and stores the next: turn 10 gives
    // "save_vxuserevents_10.php" and stores 0, so the following post goes to
    // "save_vxuserevents.php".
    const int number = std::exchange(turn, (turn + 1) % endpointsInTurn);
    return stem + (number == 0 ? QString() : '_' + QString::number(number)) + ".php";
}

void post(const QString& endpoint, const net::Pair& identity, const QString& event) {
    net::send(net::Form(endpoint, {identity, {"eventvar", event}}).alsoInQuery().asXml());
}

} // namespace

void Tracking::attrack(const QString& event) {
    post(takeTurn("save_vxuserevents", eventTurn_), {"stud_id", key::stud_id}, event);
}

void Tracking::vxtrack(const QString& event) {
    etlog("eve : " + event);
    post("velmora_track.php", {"stud_id", key::stud_id}, event);
}

void Tracking::fbtrack(const QString& event) {
    // An event dropped here uses up no turn.
    if (!key::vxfb_userid().isEmpty())
        post(takeTurn("fb_userevents", socialTurn_), {"fb_userid", key::vxfb_userid}, event);
}

void Tracking::updateEventCounts(const QString& trackcode) {
    net::send(net::Form("update_studenttracking.php", {{"stud_id", key::stud_id}, {"trackcode", trackcode}}));
}

} // namespace velmora::shell
