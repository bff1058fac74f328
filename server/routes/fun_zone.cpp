// The fun zone's games. A game sends its questions and answers, and the server marks them.
#include "content/offers.h"
#include "model/leaderboard.h"
#include "model/tallies.h"
#include "routes/routes.h"

#include <QRegularExpression>

namespace velmora::server {
namespace {

using separator::dash;

/// The result of a question such as "7 + 5", "9 - 2", "3 x 4" or "8 / 2".
std::optional<qint64> resultOf(const QString& question) {
    // Nine digits a side keep the largest product below 10^18, which fits in 64 bits. An ending
    // such as "= ?" is allowed, but "1 + 2 + 3" does not match and has no result.
    static const QRegularExpression sum(R"(^\s*([0-9]{1,9})\s*([-−+x×*/÷])\s*([0-9]{1,9})[\s=?]*$)");
    const auto match = sum.match(question);
    if (!match.hasMatch())
        return std::nullopt;
    const qint64 left = match.captured(1).toLongLong();
    const qint64 right = match.captured(3).toLongLong();
    const QString sign = match.captured(2);
    if (sign == "+")
        return left + right;
    if (QString("-−").contains(sign))
        return left - right;
    if (QString("x×*").contains(sign))
        return left * right;
    // A division counts just when it comes out whole: "8 / 2" gives 4, while "7 / 2" and "5 / 0"
    // have no result.
    return right != 0 && left % right == 0 ? std::optional(left / right) : std::nullopt;
}

// Questions and answers are paired by position: "7 + 5" and "9 - 2" with the answers 12 and 8 give
// 1. A missing answer reads as empty text and is not right. Answers are compared as text, so "012"
// does not match 12.
int rightAnswers(const QStringList& questions, const QStringList& answers) {
    int right = 0;
    for (qsizetype index = 0; index < questions.size(); ++index)
        if (const auto result = resultOf(questions[index]);
            result && QString::number(*result) == answers.value(index).trimmed())
            ++right;
    return right;
}

// The day is part of what picks the board, so each game begins a new one at midnight. Reading and
// submitting both go through here and so meet on the same board.
Leaderboard todaysBoard(const Call& call, const AddOn& game) {
    return {call.database, call.student(), Leaderboard::GameOfTheDay, game.id, call.now.date().toJulianDay()};
}

Reply gameList(const Call& call) {
    const auto plays = [&call](const AddOn& game) { return openings(call.database, tally::game, game.id); };
    // The score to beat is the game's own target until today's first place passes it: with a
    // target of 10, a top score of 6 shows 10 and one of 14 shows 14.
    const auto target = [&call](const AddOn& game) {
        return std::max(game.target, todaysBoard(call, game).scoreAt(1));
    };
    return success(separator::wide, {games().size(), listOf(dash, games(), &AddOn::title),
                                     listOf(dash, games(), &AddOn::id), listOf(dash, games(), plays),
                                     listOf(dash, games(), &AddOn::moduleFile), listOf(dash, games(), target)});
}

// Commas part the questions, so a question cannot contain one. The score goes to the game's
// lasting board and to today's, and the opening counted here is what gameList shows as plays. The
// event keeps the questions and answers as they were sent.
Reply saveGame(const Call& call) {
    const AddOn& game = call.listed(games(), "game_id");
    const int score = rightAnswers(call.form.text("questions").split(','), call.form.text("answers").split(','));
    Leaderboard(call.database, call.student(), Leaderboard::Game, game.id).submit(score);
    todaysBoard(call, game).submit(score);
    countOpening(call.database, tally::game, game.id);
    call.keepEvent("game played", {"game_id", "questions", "answers", "timetaken"});
    return success(dash, {score});
}

} // namespace

Routes funZoneRoutes() {
    return {
        {"get_funzone_topics.php", gameList},
        {"funzone_scores.php", saveGame},
    };
}

} // namespace velmora::server
