// The native toppers lists.
#include "content/offers.h"
#include "model/leaderboard.h"
#include "routes/native.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

Reply toppers(const Call& call, const QString& title, Leaderboard::Kind kind, qint64 item) {
    const Student student = call.student();
    const Leaderboard board(call.database, student, kind, item);
    const QString filter = call.form.text("filter");
    const Area area = filter == "city" ? Area::City : filter == "state" ? Area::State : Area::Nation;

    QJsonArray listed;
    for (const Row& row : board.toppers(area))
        listed.append(QJsonObject{{"rank", row.number("rank")},
                                  {"stud_id", row.text("id")},
                                  {"name", row.text("shown_name")},
                                  {"school", row.text("school")},
                                  {"city", row.text("city")},
                                  {"score", row.number("score")},
                                  {"own", row.number("id") == student.id}});
    return jsonSuccess(
        {{"title", title}, {"toppers", listed}, {"rank", board.ownRank(area)}, {"score", board.ownScore()}});
}

Reply topicToppers(const Call& call) {
    return toppers(call, call.topic().title, Leaderboard::ScorePlay, call.topic().id);
}

Reply gameToppers(const Call& call) {
    const AddOn& game = call.listed(games(), "game_id");
    return toppers(call, game.title, Leaderboard::Game, game.id);
}

Reply contestToppers(const Call& call) {
    return toppers(call, "Weekly Contest", Leaderboard::WeeklyContest, call.form.number("contest_id"));
}

Reply beltToppers(const Call& call) {
    return toppers(call, "Most Belts", Leaderboard::Belts, 0);
}

} // namespace

Routes nativeTopperRoutes() {
    return {
        {"native/topic_toppers", topicToppers},
        {"native/funzone_toppers", gameToppers},
        {"native/contest_toppers", contestToppers},
        {"native/toppers", beltToppers},
    };
}

} // namespace velmora::server
