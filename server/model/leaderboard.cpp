/*
 * Ranks students on boards that share one `scores` table and are told apart by a text key.
 * `submit` stores a row only when it beats the viewer's own best, `within` narrows the reads to an
 * area, and ranks come from counts in `score_tallies` rather than from sorting the scores.
 */
#include "model/leaderboard.h"

#include <array>

namespace velmora::server {
namespace {

constexpr int listedToppers = 100;
// Indexed by `Kind`, so the order must follow that enum. The names are part of the stored board
// keys: topic 12 in ScorePlay is "topic/12/0", and renaming a kind would cut it off from its saved
// scores.
constexpr std::array kindNames{"topic", "contest", "game", "day", "belts"};

} // namespace

Leaderboard::Leaderboard(Database& database, Student viewer, Kind kind, qint64 item, qint64 day)
    : database_(database), viewer_(std::move(viewer)),
      board_(QString("%1/%2/%3").arg(kindNames.at(kind)).arg(item).arg(day)) {}

/// Binds ?1 to ?3, as far as the area needs them; the query's own value is ?4.
std::string Leaderboard::within(Area area) const {
    std::string clause = " FROM scores WHERE board = ?1";
    if (area != Area::Nation && !viewer_.state.isEmpty())
        clause += " AND state = ?2";
    if (area == Area::City && !viewer_.city.isEmpty())
        clause += " AND city = ?3";
    return clause;
}

void Leaderboard::submit(qint64 score) {
    // A first score of 0 is not stored, which lets `ownRank` take 0 to mean that there is no score
    // yet. State and city are copied into the row because `within` filters on them there.
    if (score > ownScore())
        database_.run("INSERT INTO scores (board, student, score, state, city) VALUES (?, ?, ?, ?, ?)"
                      " ON CONFLICT DO UPDATE SET score = excluded.score, state = excluded.state, city = excluded.city",
                      {board_, viewer_.id, score, viewer_.state, viewer_.city});
}

qint64 Leaderboard::ownScore() const {
    return database_.number("SELECT score FROM scores WHERE student = ? AND board = ?", {viewer_.id, board_});
}

qint64 Leaderboard::scoreAt(int place, Area area) const {
    return database_.number("SELECT score" + within(area) + " ORDER BY score DESC LIMIT 1 OFFSET ?4",
                            {board_, viewer_.state, viewer_.city, place - 1});
}

qint64 Leaderboard::rankOf(qint64 score, Area area) const {
    // The tally names an area by the same state and city that `within` would compare.
    const QString state = area == Area::Nation ? QString() : viewer_.state;
    const QString city = area == Area::City ? viewer_.city : QString();
    // Counts the players strictly above: with 90, 80, 80 and 70, both 80s rank 2 and 70 ranks 4.
    return 1 + database_.number("SELECT sum(players) FROM score_tallies"
                                " WHERE board = ? AND state = ? AND city = ? AND score > ?",
                                {board_, state, city, score});
}

qint64 Leaderboard::ownRank(Area area) const {
    const qint64 score = ownScore();
    return score == 0 ? 0 : rankOf(score, area);
}

Rows Leaderboard::toppers(Area area) const {
    // Ranking after the cut to a hundred is still right, since whoever outscores a listed student
    // is listed too.
    return database_.rows("SELECT id, shown_name, school, city, score, rank() OVER (ORDER BY score DESC) AS rank"
                          " FROM (SELECT student, score" +
                              within(area) +
                              " ORDER BY score DESC LIMIT ?4)"
                              " JOIN students ON id = student ORDER BY score DESC, id",
                          {board_, viewer_.state, viewer_.city, listedToppers});
}

} // namespace velmora::server
