#pragma once

#include "storage/database.h"

// Counts of how often something was opened and of how it was liked.
namespace velmora::server {

/// What is counted.
namespace tally {
inline constexpr auto topic = "topic";
inline constexpr auto trick = "trick";
inline constexpr auto liveLesson = "live lesson";
inline constexpr auto topicLesson = "topic lesson";
inline constexpr auto game = "game";
inline constexpr auto profile = "profile";
inline constexpr auto ad = "ad";
} // namespace tally

void countOpening(Database& database, const char* kind, qint64 item);
qint64 openings(Database& database, const char* kind, qint64 item);

/// A student's later reaction takes the place of the earlier one.
void react(Database& database, const char* kind, qint64 item, qint64 student, qint64 reaction);
bool hasReacted(Database& database, const char* kind, qint64 item, qint64 student);
/// Reaction 0 counts all five.
qint64 reactions(Database& database, const char* kind, qint64 item, int reaction = 0);

} // namespace velmora::server
