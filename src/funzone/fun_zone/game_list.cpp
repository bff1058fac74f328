/*
 * Pairs the server's five parallel lists by position into game entries, and prepares the lists
 * uploaded when a game ends.
 */
#include "funzone/fun_zone/game_list.h"

#include "platform/storage/storage.h"

namespace velmora {

std::optional<QList<FunZoneEntry>> readGameList(const Fields& reply) {
    if (!reply.success() || !isWholeNumber(reply[1]))
        return std::nullopt;
    std::array<Fields, 5> lists;
    for (int index = 0; index < 5; ++index) {
        if (reply.size() <= 2 + index)
            return std::nullopt;
        lists[index] = reply.list(2 + index, "-$-");
    }
    // The shortest list bounds the count: 4 announced with one list of 3 gives 3 games. A count of
    // 0 gives an empty list, not a refusal.
    int count = reply.whole(1);
    for (const Fields& list : lists)
        count = std::min(count, list.size());

    QList<FunZoneEntry> games;
    for (int index = 0; index < count; ++index) {
        FunZoneEntry game{lists[0][index], lists[1][index], lists[2][index], lists[3][index], lists[4][index]};
        if (isPlainName(game.file))
            games.append(std::move(game));
    }
    return games;
}

GameScores finishedGame(const Fields& questions, const Fields& answers, const Fields& times, int counter) {
    QStringList given = answers.texts();
    if (counter >= 0 && counter < questions.size()) {
        // With counter 3 and one answer so far, "no" fills indexes 1 to 3.
        while (given.size() <= counter)
            given.append("no");
        given[counter] = "no";
    }
    return {questions.texts(), given, times.texts()};
}

} // namespace velmora
