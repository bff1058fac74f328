// The lists of lessons and tricks, and how often each was opened.
#include "content/list_file.h"
#include "content/offers.h"
#include "model/tallies.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

using separator::comma;
using separator::dash;

template <typename Item>
Handler countsOpening(const char* kind, const std::vector<Item>& items, const char* pair) {
    return [kind, &items, pair](const Call& call) {
        countOpening(call.database, kind, call.listed(items, pair).id);
        return success();
    };
}

Reply topicsWithLesson(const Call&) {
    std::vector<Field> ids;
    for (const Topic& topic : topics())
        if (topic.hasLesson)
            ids.emplace_back(topic.id);
    return success(dash, {Field::list(separator::dollar, ids)});
}

Reply liveLessons(const Call& call) {
    const auto views = [&call](const AddOn& lesson) { return openings(call.database, tally::liveLesson, lesson.id); };
    return success(separator::wide,
                   {lessons().size(), listOf(dash, lessons(), &AddOn::title), listOf(dash, lessons(), &AddOn::id),
                    listOf(dash, lessons(), views), listOf(dash, lessons(), &AddOn::pictureFile),
                    listOf(dash, lessons(), &AddOn::moduleFile),
                    yesOrNo(call.hasSent(call.student(), message::lessonFeedback))});
}

Reply trickList(const Call&) {
    return ListFile(tricks().size())
        .column("tricksTitle", tricks(), &AddOn::title)
        .column("tricksName", tricks(), &AddOn::name)
        .column("tricksId", tricks(), &AddOn::id)
        .column("tricksLock", tricks(), [](const AddOn& trick) { return yesOrNo(trick.locked); })
        .reply();
}

Reply trickCounts(const Call& call) {
    Database& database = call.database;
    const qint64 student = call.student().id;
    const auto ids = call.form.ids(call.form.text("topic_ids").isEmpty() ? "trickIds" : "topic_ids");
    return success(
        dash,
        {listOf(comma, ids, [&](qint64 trick) { return reactions(database, tally::trick, trick); }),
         listOf(comma, ids, [&](qint64 trick) { return yesOrNo(hasReacted(database, tally::trick, trick, student)); }),
         listOf(comma, ids, [&](qint64 trick) { return openings(database, tally::trick, trick); })});
}

} // namespace

Routes learningRoutes() {
    return {
        {"getlearntopicids.php", topicsWithLesson},
        {"save_learnvideocount.php", countsOpening(tally::topicLesson, topics(), "topic_id")},
        {"getlivevideotopics.php", liveLessons},
        {"update_livevideotopicviewcount.php", countsOpening(tally::liveLesson, lessons(), "topicid")},
        {"tricks_videos/trickslist.xml", trickList},
        {"gettricktotalreactions.php", trickCounts},
        {"update_trickopens.php", countsOpening(tally::trick, tricks(), "trick_id")},
    };
}

} // namespace velmora::server
