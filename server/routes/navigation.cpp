// From a class to a topic: the lists, the student's standing in them, and the ad that goes with a topic.
#include "content/list_file.h"
#include "content/offers.h"
#include "model/day_lock.h"
#include "model/progress.h"
#include "model/tallies.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;
using separator::dollar;

Reply chapterList(const Call& call) {
    const auto listed = chaptersOfClass(call.classId("stud_class"));
    return success(separator::dash, {listed.size(), listOf(dollar, listed, &Chapter::id),
                                     listOf(dollar, listed, &Chapter::title), listOf(dollar, listed, &Chapter::folder),
                                     listOf(dollar, listed, [](const Chapter&) { return "yes"; })});
}

Reply topicList(const Call& call) {
    const auto listed = topicsOfChapter(call.listed(chapters(), "chapter_id").id);
    return record(separator::dash, 11,
                  {{1, listed.size()},
                   {2, listOf(dollar, listed, &Topic::id)},
                   {3, listOf(dollar, listed, &Topic::title)},
                   {4, listOf(dollar, listed, &Topic::folder)},
                   {5, listOf(dollar, listed, [](const Topic&) { return "yes"; })},
                   {6, listOf(dollar, listed, &Topic::loader)},
                   {10, listOf(dollar, listed, [](const Topic& topic) { return topic.chapter.classNumber; })}});
}

Reply chapterLevels(const Call& call) {
    const qint64 student = call.student().id;
    const auto highest = [&call](auto levelsOf) {
        return listOf(comma, call.form.ids("chapter_ids"), [&levelsOf](qint64 chapter) {
            qint64 levels = 0;
            for (const Topic& topic : topicsOfChapter(chapter))
                levels = std::max(levels, levelsOf(topic.id));
            return levels;
        });
    };
    return success(separator::dash,
                   {highest([&](qint64 topic) { return loadProgress(call.database, student, topic).levels; }),
                    highest([&](qint64 topic) { return topLevel(call.database, topic); })});
}

Reply topicLevels(const Call& call) {
    Database& database = call.database;
    const qint64 student = call.student().id;
    const auto ids = call.form.ids("topic_ids");
    const DayLock lock(call.now.date());
    const auto isLocked = [&](qint64 topic) { return beltsEarnedOn(database, student, call.now.date(), topic) > 0; };
    return record(
        separator::dash, 10,
        {{1, listOf(comma, ids, [&](qint64 topic) { return loadProgress(database, student, topic).levels; })},
         {2, listOf(comma, ids, [&](qint64 topic) { return topLevel(database, topic); })},
         {3, listOf(comma, ids, [&](qint64 topic) { return yesOrNo(isLocked(topic)); })},
         {4, listOf(separator::date, ids, [&](qint64 topic) { return isLocked(topic) ? lock.longDate : "none"; })},
         {5, listOf(separator::date, ids, [&](qint64 topic) { return isLocked(topic) ? lock.shortDate : "none"; })},
         {6, listOf(comma, ids, [&](qint64 topic) { return reactions(database, tally::topic, topic); })},
         {7, listOf(comma, ids,
                    [&](qint64 topic) { return yesOrNo(hasReacted(database, tally::topic, topic, student)); })},
         {8, listOf(comma, ids, [&](qint64 topic) { return openings(database, tally::topic, topic); })}});
}

Reply countTopicOpening(const Call& call) {
    countOpening(call.database, tally::topic, call.topic().id);
    return success();
}

/// The sponsors take turns: the ad that has been chosen least comes next.
Reply chooseAd(const Call& call) {
    if (!call.options.ads || ads().empty())
        return success(comma, {"no", "none", "none"});
    const AddOn& ad = *std::ranges::min_element(
        ads(), {}, [&call](const AddOn& each) { return openings(call.database, tally::ad, each.id); });
    countOpening(call.database, tally::ad, ad.id);
    return success(comma, {"yes", ad.id, ad.name});
}

} // namespace

Routes navigationRoutes() {
    Routes routes{
        {"getchapterxmldata_n.php", chapterList},     {"gettopicxmldata_n.php", topicList},
        {"getuserclasslevels.php", chapterLevels},    {"getuserchapterlevels.php", topicLevels},
        {"update_topicopens.php", countTopicOpening}, {"getadid.php", chooseAd},
    };
    for (const QString& classId : classIds())
        for (const Chapter& chapter : chaptersOfClass(classId))
            routes["classes_app_anim/class" + classId + '/' + chapter.folder + "/topiclist.xml"] =
                [chapter](const Call&) { return topicListFile(chapter).reply(); };
    return routes;
}

} // namespace velmora::server
