#pragma once

#include "platform/fields.h"

namespace velmora {

/// One game of the fun zone as the server lists it.
struct FunZoneEntry {
    QString name, id, plays, file, target;
};

/// Reads the list of games, whose fields are split on "-$^$-" and whose lists on "-$-". Only games that the count
/// and every list reach, and whose file is a single name, are kept. Empty for a refusal or a reply without its lists.
std::optional<QList<FunZoneEntry>> readGameList(const Fields& reply);

/// What the fun zone uploads when a game ends.
struct GameScores {
    QStringList questions, answers, timetaken;
};

/// The game's lists with the current question, the one at `counter`, counted as unanswered.
GameScores finishedGame(const Fields& questions, const Fields& answers, const Fields& times, int counter);

} // namespace velmora
