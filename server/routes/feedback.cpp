// What students tell the people behind the app: messages, requests, ratings and reactions.
#include "content/offers.h"
#include "model/tallies.h"
#include "routes/routes.h"

namespace velmora::server {
namespace {

// Both the highest reaction accepted and the number of counts sent. Reactions start at 1, because
// 0 asks reactions() for the total.
constexpr int reactionKinds = 5;

// The names and the thanks are copied into the handler, which outlives this call. Sending needs an
// account that the device may reach, since keepMessage looks it up.
Handler keepsMessage(const char* kind, const QStringList& names, const QString& thanks = "Thank you!") {
    return [kind, names, thanks](const Call& call) {
        call.keepMessage(kind, names);
        return success(separator::dash, {thanks});
    };
}

// The kind is what hasSent searches by, so feedback on a lesson video is filed apart from the
// rest.
Reply saveFeedback(const Call& call) {
    call.keepMessage(call.form.text("ref") == "learn_video" ? message::lessonFeedback : message::feedback,
                     {"chapter_id", "topic_id", "ref", "msg"});
    return success();
}

Reply rateApp(const Call& call) {
    call.keepMessage(message::appRating, {"app_id"});
    return success();
}

Reply rateTrick(const Call& call) {
    // The results of these two calls are not used; they are here for their checks. They must come
    // before keepMessage, which stores the fields as they were sent.
    call.listed(tricks(), "trick_id");
    call.form.number("rating", 1, 5);
    call.keepMessage("trick rating", {"trick_id", "rating", "msg"});
    return success();
}

// Each reaction has a fixed place in the list, also when nobody chose it: reactions 5, 5 and 2
// give the counts 0, 1, 0, 0, 2. Each count is a query of its own.
Reply reactionCounts(const Call& call, const char* kind, qint64 item) {
    std::vector<Field> counts;
    for (int reaction = 1; reaction <= reactionKinds; ++reaction)
        counts.emplace_back(reactions(call.database, kind, item, reaction));
    return success(separator::dash, {Field::list(separator::comma, counts)});
}

Reply saveReaction(const Call& call, const char* kind, qint64 item) {
    react(call.database, kind, item, call.student().id, call.form.number("reactiontype", 1, reactionKinds));
    return success();
}

// The id may come under either name. A filled trickId goes first; otherwise topic_id is read, and
// looked up among the tricks, not the topics.
qint64 trickIn(const Call& call) {
    return call.listed(tricks(), call.form.text("trickId").isEmpty() ? "topic_id" : "trickId").id;
}

} // namespace

// The topic and trick routes share their functions and differ in the kind, which keeps a topic and
// a trick with the same id apart. The item is looked up first, so an unknown one is refused before
// anything is counted or stored.
Routes feedbackRoutes() {
    return {
        {"velmorafeedback.php", saveFeedback},
        {"save_request_topic.php", keepsMessage("topic request", {"req_type", "topic_msg"})},
        {"need_help.php", keepsMessage("help", {"namevar", "emailvar", "phonevar", "queryvar"},
                                       "Thank you! Your question has been saved.")},
        {"save_advisor.php",
         keepsMessage(message::advisorRequest, {"phonevar"}, "Thank you! Your request has been saved.")},
        {"requestchat.php", keepsMessage(message::chatRequest, {})},
        {"app_rateit.php", rateApp},
        {"tricks_rateit.php", rateTrick},
        {"get_topicreactions.php",
         [](const Call& call) { return reactionCounts(call, tally::topic, call.topic().id); }},
        {"get_trickreactions.php", [](const Call& call) { return reactionCounts(call, tally::trick, trickIn(call)); }},
        {"update_topicreactions.php",
         [](const Call& call) { return saveReaction(call, tally::topic, call.topic().id); }},
        {"update_trickreactions.php", [](const Call& call) { return saveReaction(call, tally::trick, trickIn(call)); }},
    };
}

} // namespace velmora::server
