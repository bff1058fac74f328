// The saves and the toppers of score play. Medals follow from the best score, whatever a save calls them.
#include "model/leaderboard.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;

Leaderboard boardOf(const Call& call) {
    return {call.database, call.student(), Leaderboard::ScorePlay, call.topic().id};
}

Reply saveScore(const Call& call) {
    boardOf(call).submit(call.form.number("score"));
    return success();
}

Reply toppers(const Call& call) {
    const Rows rows = boardOf(call).toppers();
    return success(separator::dash,
                   {rows.size(), listOf(comma, rows, column("shown_name")), listOf(comma, rows, column("score")),
                    listOf(comma, rows, column("rank")), listOf(comma, rows, column("id"))});
}

} // namespace

Routes scorePlayRoutes() {
    return {
        {"update_scoreplay.php", saveScore},
        {"get_scoreplaytoppers.php", toppers},
    };
}

} // namespace velmora::server
