#pragma once

#include <QDate>
#include <QStringList>

#include <optional>
#include <vector>

// What the saves that wait for the server will make of an account once it takes them in. The reads that show the
// account meanwhile apply them, so that the child sees all that she won and new totals build on it.
namespace velmora::kept {

/// The balance of the student's newest coin save that waits, since each one carries the whole balance.
std::optional<QString> coins(const QString& student);

/// The most levels of the topic that the student's waiting level saves finish; 0 when none waits.
int levels(const QString& student, const QString& topic);

/// The levels that the student's waiting level saves finish, over all topics. Levels are saved once each and in order,
/// so each of them is one that the server does not hold yet.
int levelsAdded(const QString& student);

/// The belts, by index from White, that the student's waiting level saves finish; the server gives each once it takes
/// that save.
std::vector<int> belts(const QString& student);

/// Whether a waiting save of the student wins a belt of the topic on `day`, by when it was made: the server then rests
/// the topic for the rest of that day, as it does for a belt that it took in.
bool beltWonOn(const QString& student, const QString& topic, QDate day);

/// The best score-play score of the topic that the student's waiting saves carry; 0 when none waits.
int bestScore(const QString& student, const QString& topic);

/// The diamonds that the waiting saves of these students add, who share their diamonds.
int diamonds(const QStringList& students);

} // namespace velmora::kept
