/*
 * Stores how far a student has come in each topic and which belts they hold. Progress is one row
 * that is overwritten whole, while belts are only added, and a new belt also moves the student up
 * the belts leaderboard.
 */
#include "model/progress.h"

#include "model/leaderboard.h"

namespace velmora::server {

Progress loadProgress(Database& database, qint64 student, qint64 topic) {
    const auto row = database.row("SELECT * FROM progress WHERE student = ? AND topic = ?", {student, topic});
    // A topic not yet begun has no row and reads as all zeros.
    return row ? Progress{row->number("levels"), row->number("white_score"), row->number("target")} : Progress{};
}

void saveProgress(Database& database, qint64 student, qint64 topic, const Progress& progress) {
    database.run("INSERT OR REPLACE INTO progress (student, topic, levels, white_score, target) VALUES (?, ?, ?, ?, ?)",
                 {student, topic, progress.levels, progress.whiteScore, progress.target});
}

qint64 topLevel(Database& database, qint64 topic) {
    return database.number("SELECT max(levels) FROM progress WHERE topic = ?", {topic});
}

void awardBelt(Database& database, const Student& student, qint64 topic, int belt, const QDateTime& now) {
    // A belt already held is ignored and keeps its first class and date; the leaderboard is then
    // left alone. The count is taken after the insert, so it includes the new belt, and it spans
    // all topics.
    if (database.run("INSERT OR IGNORE INTO belts (student, topic, belt, class, earned) VALUES (?, ?, ?, ?, ?)",
                     {student.id, topic, belt, student.pickedClass, now.toSecsSinceEpoch()}))
        Leaderboard(database, student, Leaderboard::Belts).submit(countBelts(database, student.id));
}

bool holdsBelt(Database& database, qint64 student, qint64 topic, int belt) {
    return database.row("SELECT 1 FROM belts WHERE student = ? AND topic = ? AND belt = ?", {student, topic, belt})
        .has_value();
}

qint64 countBelts(Database& database, qint64 student) {
    return database.number("SELECT count(*) FROM belts WHERE student = ?", {student});
}

qint64 beltsEarnedOn(Database& database, qint64 student, QDate day, qint64 topic) {
    // With topic 0 the last condition holds for every row; with topic 5 it holds only for belts of
    // topic 5. The day begins at local midnight.
    return database.number("SELECT count(*) FROM belts WHERE student = ? AND earned >= ? AND ? IN (0, topic)",
                           {student, day.startOfDay().toSecsSinceEpoch(), topic});
}

} // namespace velmora::server
