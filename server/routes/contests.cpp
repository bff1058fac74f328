// The weekly and the daily contest.
#include "content/offers.h"
#include "model/leaderboard.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

constexpr int daysPerWeek = 7;

/// Year and calendar week, as in 202652.
qint64 contestId(QDate day) {
    int year = 0;
    // The year returned is the one the week belongs to, which can differ from the date's own: 1
    // January 2027 lies in week 53 of 2026 and gives 202653.
    const int week = day.weekNumber(&year);
    return year * 100LL + week;
}

// Goes through the items one per turn and begins again after the last: with 5 items, turns 10, 11
// and 12 pick items 0, 1 and 2. The list must not be empty, as its size is the divisor.
template <typename Item>
const Item& inTurn(const std::vector<Item>& items, qint64 turn) {
    return items.at(static_cast<size_t>(turn) % items.size());
}

Reply weeklyContest(const Call& call) {
    const Student student = call.student();
    const QDate today = call.now.date();
    // Julian day 0 was a Monday, so the topic turns when the calendar week does.
    const Topic& topic = inTurn(topics(), today.toJulianDay() / daysPerWeek);
    const Leaderboard board(call.database, student, Leaderboard::WeeklyContest, contestId(today));
    Rows rivals = board.toppers();
    // The student's own score goes out in field 10, so the own row is taken from the rivals.
    std::erase_if(rivals, [&student](const Row& row) { return row.number("id") == student.id; });
    std::ranges::reverse(rivals);
    // Field 8 is the number that saveWeeklyScore expects back as wc_id.
    return record(separator::wide, 14,
                  {{1, topic.chapter.classNumber},
                   {2, topic.chapter.title},
                   {3, topic.chapter.folder},
                   {4, topic.title},
                   {5, topic.folder},
                   {6, topic.loader},
                   {7, board.scoreAt(1)},
                   {8, contestId(today)},
                   {10, board.ownScore()},
                   {11, listOf(separator::dash, rivals, column("score"))},
                   {12, listOf(separator::dash, rivals, column("shown_name"))}});
}

Reply saveWeeklyScore(const Call& call) {
    // On Monday 28 December 2026 both 202653 and 202652 are accepted; from Tuesday on, today and
    // yesterday share a week and 202652 is refused.
    const qint64 contest = call.form.number("wc_id");
    // An attempt that began on Sunday may end on Monday.
    if (contest != contestId(call.now.date()) && contest != contestId(call.now.date().addDays(-1)))
        throw Refusal{"This contest is over."};
    Leaderboard board(call.database, call.student(), Leaderboard::WeeklyContest, contest);
    board.submit(call.form.number("wc_score"));
    // Submitting comes first, so that the rank takes in this attempt. It is the rank of the score
    // the board then holds, not of the number sent.
    return success(separator::dash, {board.rankOf(board.ownScore())});
}

Reply dailyContest(const Call& call) {
    const Student student = call.student();
    const qint64 day = call.now.date().toJulianDay();
    const auto listed = topicsOfClass(student.ownClass);
    // A contest that is being played or was failed stays on offer for the day; a completed one
    // does not.
    const bool done = call.database
                          .row("SELECT 1 FROM daily_contests WHERE day = ? AND student = ? AND status = 'completed'",
                               {day, student.id})
                          .has_value();
    // A class without topics must stop here, before inTurn divides by the size of its list.
    if (done || listed.empty())
        return record(separator::dash, 7, {{1, "no"}});
    const Topic& topic = inTurn(listed, day);
    return success(separator::dash, {"yes", topic.chapter.classNumber, topic.chapter.folder, topic.id, topic.folder,
                                     inTurn(sponsors(), day)});
}

Reply saveDailyStatus(const Call& call) {
    // choice() yields a position in this list, so the stored status is one of these words, spelt
    // as the queries for 'completed' expect.
    static const QStringList statuses{"playing", "completed", "failed"};
    // There is one row per day and student. In the update, a bare name is the stored value and
    // "excluded" the new one: "playing" may become "completed", but a completed row keeps its
    // status and score whatever is sent later.
    call.database.run("INSERT INTO daily_contests (day, student, status, score) VALUES (?, ?, ?, ?)"
                      " ON CONFLICT DO UPDATE SET status = excluded.status, score = excluded.score"
                      " WHERE status != 'completed'",
                      {call.now.date().toJulianDay(), call.student().id,
                       statuses[call.form.choice("statusvar", statuses)], call.form.number("score")});
    return success();
}

// Equal scores are ordered by id, so the list comes out the same each time. Julian days run on
// across months and years, so one less is always yesterday.
Reply yesterdaysWinners(const Call& call) {
    const Rows winners =
        call.database.rows("SELECT id, shown_name, school FROM daily_contests JOIN students ON id = student"
                           " WHERE day = ? AND status = 'completed' ORDER BY score DESC, id LIMIT 100",
                           {call.now.date().toJulianDay() - 1});
    if (winners.empty())
        return record(separator::dash, 4, {});
    return success(separator::dash, {listOf(separator::wide, winners, column("shown_name")),
                                     listOf(separator::wide, winners, column("school")),
                                     listOf(separator::wide, winners, column("id"))});
}

} // namespace

Routes contestRoutes() {
    return {
        {"get_wcontest_info.php", weeklyContest},       {"save_wc_scores.php", saveWeeklyScore},
        {"getcontestdetails.php", dailyContest},        {"saveconteststatus.php", saveDailyStatus},
        {"getyesterdaywinners.php", yesterdaysWinners},
    };
}

} // namespace velmora::server
