/*
 * Stores the tasks set for students and works out on request how far a student has got. No
 * progress is kept with a task: statusOf asks the belts and the topic's score board afresh.
 */
#include "model/tasks.h"

#include "model/grades.h"
#include "model/leaderboard.h"
#include "model/progress.h"

namespace velmora::server {

bool TaskStatus::completed() const {
    // all_of holds for an empty list, so a task without belts and medals counts as completed at
    // once.
    return std::ranges::all_of(belts, std::identity()) && std::ranges::all_of(medals, std::identity());
}

void assignTask(Database& database, qint64 student, const Task& task) {
    database.run("INSERT OR REPLACE INTO tasks (student, kind, item, belts, medals) VALUES (?, ?, ?, ?, ?)",
                 {student, task.isTopic ? "topic" : "chapter", task.item, task.belts, task.medals});
}

std::vector<Task> tasksOf(Database& database, qint64 student) {
    std::vector<Task> tasks;
    // Setting a task again inserts a new row with a fresh id, which moves it to the top.
    for (const Row& row : database.rows("SELECT * FROM tasks WHERE student = ? ORDER BY id DESC", {student}))
        tasks.push_back({row.text("kind") == "topic", row.number("item"), static_cast<int>(row.number("belts")),
                         static_cast<int>(row.number("medals"))});
    return tasks;
}

TaskStatus statusOf(Database& database, const Student& student, const Task& task) {
    TaskStatus status;
    for (int belt = 0; belt < task.belts; ++belt)
        status.belts.push_back(holdsBelt(database, student.id, task.item, belt));
    // Medals are won in order: with 2 won, a task for 3 gives true, true, false.
    const int won = medalsFor(Leaderboard(database, student, Leaderboard::ScorePlay, task.item).ownScore());
    for (int medal = 0; medal < task.medals; ++medal)
        status.medals.push_back(medal < won);
    return status;
}

} // namespace velmora::server
