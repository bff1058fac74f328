/*
 * Works out a student's progress from the requests still waiting to be sent. Each question fetches
 * the queue afresh through savesOf(), which narrows it by endpoint and student, and then reads the
 * fields it needs from the saves left. Nothing is cached or changed here, so an answer holds only
 * for the queue as it was at the call.
 */
#include "contracts/kept_progress.h"

#include "contracts/belts.h"
#include "platform/net/net.h"

#include <set>

namespace velmora::kept {
namespace {

/// The waiting saves of a student to an endpoint, oldest first.
std::vector<net::Request> savesOf(const QString& student, const QString& endpoint) {
    std::vector<net::Request> saves = net::keptSaves();
    // Erasing keeps the order of the remaining saves, which coins() relies on when it takes the
    // last one as the newest.
    std::erase_if(saves, [&](const net::Request& save) {
        return net::fileOf(save) != endpoint || net::valueIn(save, "stud_id") != student;
    });
    return saves;
}

int wholeIn(const net::Request& save, const QString& name) {
    return toWhole(toNumber(net::valueIn(save, name)));
}

/// The highest number that the saves naming the topic carry under `name`; 0 when none does.
int mostOfTopic(const std::vector<net::Request>& saves, const net::Pair& topic, const QString& name) {
    int most = 0;
    for (const net::Request& save : saves)
        if (net::valueIn(save, topic.name) == topic.value)
            most = std::max(most, wholeIn(save, name));
    return most;
}

/// Each topic and level that a waiting save finishes, once.
std::set<std::pair<QString, int>> finishedLevels(const QString& student) {
    // The set drops repeats: saves of levels 3, 3 and 4 on one topic leave two entries.
    std::set<std::pair<QString, int>> finished;
    for (const net::Request& save : savesOf(student, "update_streaks.php"))
        if (const int level = wholeIn(save, "clevel"); level > 0)
            finished.emplace(net::valueIn(save, "content_id"), level);
    return finished;
}

} // namespace

std::optional<QString> coins(const QString& student) {
    const auto saves = savesOf(student, "update_velmora_coins.php");
    if (saves.empty())
        return std::nullopt;
    return net::valueIn(saves.back(), "total_coins");
}

int levels(const QString& student, const QString& topic) {
    return mostOfTopic(savesOf(student, "update_streaks.php"), {"content_id", topic}, "clevel");
}

// Counts entries, not the height reached: a lone save of level 5 adds 1 here, while levels() gives
// 5.
int levelsAdded(const QString& student) {
    return static_cast<int>(finishedLevels(student).size());
}

// Sorted by topic and then level, not by time; two topics can each add the same belt.
std::vector<int> belts(const QString& student) {
    std::vector<int> belts;
    for (const auto& [topic, level] : finishedLevels(student))
        if (level % levelsPerBelt == 0)
            belts.push_back(beltOfLevel(level));
    return belts;
}

bool beltWonOn(const QString& student, const QString& topic, QDate day) {
    const auto madeOn = [day](const net::Request& save) {
        // A save without a positive time matches no day. The date is taken in the device's local
        // time zone.
        return save.madeAt > 0 && QDateTime::fromSecsSinceEpoch(save.madeAt).date() == day;
    };
    const auto belts = savesOf(student, "update_beltcomplete.php");
    const auto levels = savesOf(student, "update_streaks.php");
    return std::ranges::any_of(
               belts,
               [&](const net::Request& save) { return net::valueIn(save, "topic_id") == topic && madeOn(save); }) ||
           std::ranges::any_of(levels, [&](const net::Request& save) {
               // Zero must be ruled out first, since 0 % levelsPerBelt is 0 and would pass as a
               // belt.
               const int level = wholeIn(save, "clevel");
               return net::valueIn(save, "content_id") == topic && level > 0 && level % levelsPerBelt == 0 &&
                      madeOn(save);
           });
}

int bestScore(const QString& student, const QString& topic) {
    return mostOfTopic(savesOf(student, "update_scoreplay.php"), {"topic_id", topic}, "score");
}

// Name each student once: saves of 5 and 10 give 15, but 30 if the id is listed twice.
int diamonds(const QStringList& students) {
    int added = 0;
    for (const QString& student : students)
        for (const net::Request& save : savesOf(student, "update_diamonds.php"))
            added += wholeIn(save, "diamonds");
    return added;
}

} // namespace velmora::kept
