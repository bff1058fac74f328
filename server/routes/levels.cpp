// The score record of a topic and the saves of level play.
#include "model/day_lock.h"
#include "model/grades.h"
#include "model/leaderboard.h"
#include "model/phones.h"
#include "model/progress.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

constexpr qint64 mostAnswers = 10'000;

/// The daily contest names its topic in the body only, while the query still has the last one picked.
const Topic& topicOfRecord(const Call& call) {
    return call.topic(call.form.text("curtopicid").isEmpty() ? "topic_id" : "curtopicid");
}

Reply scoreRecord(const Call& call) {
    const Student student = call.student();
    const Topic& topic = topicOfRecord(call);
    const Progress progress = loadProgress(call.database, student.id, topic.id);
    const Leaderboard board(call.database, student, Leaderboard::ScorePlay, topic.id);
    const qint64 ownScore = board.ownScore();
    const qint64 topScore = board.scoreAt(1);
    return record(separator::dash, 36,
                  {{1, ownScore},
                   {2, topScore},
                   {3, topScore - ownScore},
                   {4, topic.id},
                   {6, progress.levels},
                   {7, topLevel(call.database, topic.id)},
                   {8, orNone(student.name)},
                   {11, orNone(student.gender)},
                   {12, orNone(student.school)},
                   {13, orNone(student.state)},
                   {14, orNone(student.city)},
                   {20, progress.target},
                   {21, qualifierSeconds},
                   {22, student.shownClass()},
                   {23, topScore},
                   {24, board.scoreAt(1, Area::State)},
                   {25, board.scoreAt(1, Area::City)},
                   {26, ownScore},
                   {27, board.scoreAt(100)},
                   {28, board.scoreAt(100, Area::State)},
                   {29, board.scoreAt(100, Area::City)},
                   {30, board.ownRank()},
                   {31, board.ownRank(Area::State)},
                   {32, board.ownRank(Area::City)},
                   {33, call.address("about")},
                   {34, yesOrNo(call.hasSent(student, message::lessonFeedback))},
                   {35, yesOrNo(!messengerNumberOf(call.database, student).isEmpty())}});
}

Reply saveLevel(const Call& call) {
    const Student student = call.student();
    const qint64 topic = call.topic("content_id").id;
    Progress progress = loadProgress(call.database, student.id, topic);
    const qint64 level = call.form.number("clevel", 1, levelsPerTopic);
    if (level > progress.levels + 1)
        throw Refusal{"Please clear the levels before this one first."};
    progress.levels = std::max(progress.levels, level);
    saveProgress(call.database, student.id, topic, progress);
    for (int belt = 0; belt < progress.levels / levelsPerBelt; ++belt)
        awardBelt(call.database, student, topic, belt, call.now);
    return success();
}

Reply saveCoins(const Call& call) {
    call.database.run("UPDATE students SET coins = ? WHERE id = ?",
                      {call.form.number("total_coins"), call.student().id});
    return success();
}

Reply saveWhiteScore(const Call& call) {
    const qint64 student = call.student().id;
    Progress progress = loadProgress(call.database, student, call.topic().id);
    progress.whiteScore = progress.target = call.form.number("beltleveltarget", 0, mostAnswers);
    saveProgress(call.database, student, call.topic().id, progress);
    return success();
}

/// Answers with nothing but the next qualifier's target.
Reply savePassedQualifier(const Call& call) {
    const qint64 student = call.student().id;
    const int nextBelt = call.form.choice("belt", beltNames) + 1;
    Progress progress = loadProgress(call.database, student, call.topic().id);
    // Should the White score's own save have been lost, this one carries the same figure.
    if (nextBelt == 1 && progress.whiteScore == 0)
        progress.whiteScore = call.form.number("answeredq", 0, mostAnswers);
    if (nextBelt < beltNames.size())
        progress.target = qualifierTarget(progress.whiteScore, nextBelt);
    saveProgress(call.database, student, call.topic().id, progress);
    call.keepEvent("qualifier passed", {"topic_id", "belt", "totalq", "answeredq", "accuracy", "task"});
    return plain(progress.target);
}

Reply saveBelt(const Call& call) {
    const Student student = call.student();
    const qint64 topic = call.topic().id;
    const int belt = call.form.choice("belt", beltNames);
    if (loadProgress(call.database, student.id, topic).levels < (belt + 1) * levelsPerBelt)
        throw Refusal{"Please clear this belt's levels first."};
    awardBelt(call.database, student, topic, belt, call.now);
    const DayLock lock(call.now.date());
    return success(separator::dash, {lock.longDate, lock.shortDate});
}

Reply othersOnLevel(const Call& call) {
    const Rows others =
        call.database.rows("SELECT id, shown_name, coins, 'none' AS photo FROM progress JOIN students ON id = student"
                           " WHERE topic = ? AND levels = ? AND id != ? LIMIT 20",
                           {call.topic().id, call.form.number("clevel", 1) - 1, call.student().id});
    return commaColumns(others, {"photo", "shown_name", "coins", "id"});
}

} // namespace

Routes levelRoutes() {
    return {
        {"getscores_mobile.php", scoreRecord},
        {"update_streaks.php", saveLevel},
        {"update_velmora_coins.php", saveCoins},
        {"save_beltleveltarget.php", saveWhiteScore},
        {"save_beltlevelinfo.php", savePassedQualifier},
        {"update_beltcomplete.php", saveBelt},
        {"getlevelusers.php", othersOnLevel},
    };
}

} // namespace velmora::server
