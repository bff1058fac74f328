/*
 * Keeps two SQL tables: one running count per kind and item, and one reaction per kind, item and
 * student. Nothing is held in memory, so each reading is a fresh query.
 */
#include "model/tallies.h"

namespace velmora::server {

// The first opening inserts a 1; a later one conflicts with that row and adds 1 to it. That needs
// kind and item to be unique together.
void countOpening(Database& database, const char* kind, qint64 item) {
    database.run(
        "INSERT INTO counters (kind, item, count) VALUES (?, ?, 1) ON CONFLICT DO UPDATE SET count = count + 1",
        {kind, item});
}

qint64 openings(Database& database, const char* kind, qint64 item) {
    return database.number("SELECT count FROM counters WHERE kind = ? AND item = ?", {kind, item});
}

void react(Database& database, const char* kind, qint64 item, qint64 student, qint64 reaction) {
    database.run("INSERT OR REPLACE INTO reactions (kind, item, student, reaction) VALUES (?, ?, ?, ?)",
                 {kind, item, student, reaction});
}

bool hasReacted(Database& database, const char* kind, qint64 item, qint64 student) {
    return database.row("SELECT 1 FROM reactions WHERE kind = ? AND item = ? AND student = ?", {kind, item, student})
        .has_value();
}

// 0 is in the list (0, reaction) for every row, while 3 is found just where the stored reaction is
// 3.
qint64 reactions(Database& database, const char* kind, qint64 item, int reaction) {
    return database.number("SELECT count(*) FROM reactions WHERE kind = ? AND item = ? AND ? IN (0, reaction)",
                           {kind, item, reaction});
}

} // namespace velmora::server
