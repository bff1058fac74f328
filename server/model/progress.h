#pragma once

#include "model/students.h"

#include <QDateTime>

namespace velmora::server {

/// A student's way through the levels of one topic.
struct Progress {
    qint64 levels = 0;
    qint64 whiteScore = 0;
    qint64 target = 0;
};

Progress loadProgress(Database& database, qint64 student, qint64 topic);
void saveProgress(Database& database, qint64 student, qint64 topic, const Progress& progress);
qint64 topLevel(Database& database, qint64 topic);

/// A belt, counted from 0, is earned once in each topic.
void awardBelt(Database& database, const Student& student, qint64 topic, int belt, const QDateTime& now);
bool holdsBelt(Database& database, qint64 student, qint64 topic, int belt);
qint64 countBelts(Database& database, qint64 student);
/// Topic 0 counts all topics.
qint64 beltsEarnedOn(Database& database, qint64 student, QDate day, qint64 topic = 0);

} // namespace velmora::server
