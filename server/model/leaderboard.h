#pragma once

#include "model/students.h"

namespace velmora::server {

enum class Area { Nation, State, City };

/// Every student's best score in one pursuit, as one student sees it.
/// A student who has named no city or state is measured against the next wider area.
class Leaderboard {
public:
    enum Kind { ScorePlay, WeeklyContest, Game, GameOfTheDay, Belts };

    /// `item` is the topic, contest or game.
    Leaderboard(Database& database, Student viewer, Kind kind, qint64 item = 0, qint64 day = 0);

    /// Keeps the viewer's score when it is their highest.
    void submit(qint64 score);

    qint64 ownScore() const;
    /// The score at a place counted from 1; 0 when there are fewer players.
    qint64 scoreAt(int place, Area area = Area::Nation) const;
    /// Equal scores share a rank.
    qint64 rankOf(qint64 score, Area area = Area::Nation) const;
    /// 0 before the viewer has scored.
    qint64 ownRank(Area area = Area::Nation) const;
    /// The best hundred, highest first: id, shown_name, school, city, score and rank.
    Rows toppers(Area area = Area::Nation) const;

private:
    std::string within(Area area) const;

    Database& database_;
    Student viewer_;
    QString board_;
};

} // namespace velmora::server
