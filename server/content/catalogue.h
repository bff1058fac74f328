#pragma once

#include "content/content_file.h"

#include <QStringList>

namespace velmora::server {

struct Chapter {
    qint64 id;
    int classNumber;
    QString title;
    QString folder;
    QString picture;
};

struct Topic {
    qint64 id;
    Chapter chapter;
    QString title;
    QString folder;
    QString loader;
    bool hasLesson;
};

/// "playgroup", "nursery", "pp1", "pp2" and "1" to "10".
const QStringList& classIds();
const std::vector<Chapter>& chapters();
const std::vector<Topic>& topics();

/// A class's own chapters, then those of the three classes below it. The classes before class 1 list class 1's.
std::vector<Chapter> chaptersOfClass(const QString& classId);
std::vector<Topic> topicsOfChapter(qint64 chapter);
std::vector<Topic> topicsOfClass(const QString& classId);
/// Empty for a topic that has left the catalogue.
QString topicTitle(qint64 id);

} // namespace velmora::server
