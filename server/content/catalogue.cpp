/*
 * Turns the catalogue's JSON into chapters and topics and answers lookups by class, chapter or id.
 * The two full lists are built on first use and kept for the life of the process, while the class
 * and chapter lookups filter them and hand back copies. topicsOfClass chains chaptersOfClass and
 * topicsOfChapter, so the order chosen for the chapters carries over to the topics.
 */
#include "content/catalogue.h"

namespace velmora::server {
namespace {

constexpr int classesBelow = 3;

Chapter readChapter(const QJsonObject& entry) {
    return {entry["id"].toInteger(), entry["class"].toInt(), entry["title"].toString(), entry["folder"].toString(),
            entry["picture"].toString()};
}

std::vector<Topic> readTopics() {
    std::vector<Topic> all;
    for (const QJsonValue chapter : contentFile("catalogue"))
        for (const QJsonValue topic : chapter["topics"].toArray())
            all.push_back({topic["id"].toInteger(), readChapter(chapter.toObject()), topic["title"].toString(),
                           topic["folder"].toString(), topic["loader"].toString(), topic["lesson"].toBool()});
    return all;
}

} // namespace

const QStringList& classIds() {
    static const QStringList ids{"playgroup", "nursery", "pp1", "pp2", "1", "2", "3",
                                 "4",         "5",       "6",   "7",   "8", "9", "10"};
    return ids;
}

const std::vector<Chapter>& chapters() {
    static const auto all = readEach(contentFile("catalogue"), readChapter);
    return all;
}

const std::vector<Topic>& topics() {
    static const auto all = readTopics();
    return all;
}

std::vector<Chapter> chaptersOfClass(const QString& classId) {
    std::vector<Chapter> listed;
    // An unknown id lists nothing. Without this check a word such as "abc" would become 0 below
    // and be answered as class 1.
    if (!classIds().contains(classId))
        return listed;
    // toInt gives 0 for "nursery" or "pp1", which max lifts to 1. For "5" the loop visits 5, 4, 3
    // and 2; for "2" it visits 2, 1, 0 and -1.
    const int own = std::max(classId.toInt(), 1);
    for (int number = own; number >= own - classesBelow; --number)
        std::ranges::copy_if(chapters(), std::back_inserter(listed),
                             [number](const Chapter& chapter) { return chapter.classNumber == number; });
    return listed;
}

std::vector<Topic> topicsOfChapter(qint64 chapter) {
    std::vector<Topic> listed;
    std::ranges::copy_if(topics(), std::back_inserter(listed),
                         [chapter](const Topic& topic) { return topic.chapter.id == chapter; });
    return listed;
}

std::vector<Topic> topicsOfClass(const QString& classId) {
    std::vector<Topic> listed;
    for (const Chapter& chapter : chaptersOfClass(classId))
        std::ranges::copy(topicsOfChapter(chapter.id), std::back_inserter(listed));
    return listed;
}

QString topicTitle(qint64 id) {
    const Topic* topic = findById(topics(), id);
    return topic ? topic->title : QString();
}

} // namespace velmora::server
