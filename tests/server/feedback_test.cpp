/*
 * Sends feedback, ratings and reactions through the fixture and compares the answers and stored
 * rows with exact text. The first two tests depend on the order of their posts, since a check
 * reads what the earlier ones left behind. The last walks the whole route table, with no values
 * and then with odd ones.
 */
#include "routes/routes.h"
#include "server/server_fixture.h"
#include <QJsonDocument>

namespace velmora::server {
namespace {

using ServerFeedback = ServerTest;

TEST_F(ServerFeedback, AMessageIsStoredUnchangedAndIsNotAskedForAgain) {
    const QString id = signUp();
    const QString text = "a&b=c + 100% -$- नमस्ते'); DROP TABLE students;\n";
    // Joins two fields of the student answer with one of the score record. The last turns to yes
    // with the first message, the other two only after the second message and the rating.
    const auto given = [&] {
        return at(ask("getteacherstudent_data.php", {{"stud_id", id}}, ","), {14, 17}) << scoreRecord(id)[34];
    };
    post("velmorafeedback.php", {{"stud_id", id}, {"ref", "learn_video"}, {"msg", text}});
    EXPECT_THAT(given(), ElementsAre("no", "no", "yes"));
    EXPECT_EQ(QJsonDocument::fromJson(stored("SELECT details FROM messages").at(0).text("details").toUtf8())["msg"],
              text);

    post("velmorafeedback.php", {{"stud_id", id}, {"ref", "more"}, {"msg", "Fun"}});
    post("app_rateit.php", {{"stud_id", id}});
    EXPECT_THAT(given(), ElementsAre("yes", "yes", "yes"));
}

TEST_F(ServerFeedback, OneReactionCountsForEachStudent) {
    const QString asha = signUp();
    const auto react = [&](const QString& id, int reaction) {
        return accepts("update_trickreactions.php", {{"stud_id", id}, {"trickId", 1}, {"reactiontype", reaction}});
    };
    react(asha, 1);
    react(asha, 3);
    react(signUp(), 3);
    EXPECT_FALSE(react(asha, 6));
    post("update_trickopens.php", {{"trick_id", 1}});
    // Asha's 3 replaces her 1 and the second student adds another 3, while the 6 was refused, so
    // the third of the five counts is 2 and the rest stay 0.
    EXPECT_EQ(post("get_trickreactions.php", {{"topic_id", 1}}), "success-$-0,0,2,0,0");
    EXPECT_EQ(post("get_topicreactions.php", {{"topic_id", evenAndOdd}}), "success-$-0,0,0,0,0");
    EXPECT_EQ(post("gettricktotalreactions.php", {{"stud_id", asha}, {"topic_ids", 1}}), "success-$-2-$-yes-$-1");
}

TEST_F(ServerFeedback, NoRouteBreaksOnMissingOrHostileValues) {
    const QString id = signUp();
    const QStringList names{"topic_id", "content_id", "chapter_id", "topic_ids", "stud_class",
                            "class_id", "belt",       "clevel",     "score",     "diamonds",
                            "objid",    "filename",   "name",       "teacher_id"};
    for (const auto& [path, handler] : allRoutes()) {
        // No pairs at all, which is the missing-value case.
        EXPECT_EQ(send(path).status, HttpStatus::Ok) << path.toStdString();
        for (const char* value : {"", "1", "642", "-1", "99999999999999999999", "' OR 1=1 --", "../.."}) {
            Pairs pairs{{"stud_id", id}};
            for (const QString& name : names)
                pairs.emplace_back(name, value);
            post(path, pairs);
        }
    }
}

} // namespace
} // namespace velmora::server
