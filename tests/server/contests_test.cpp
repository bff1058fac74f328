/*
 * Plays students through scores, contests, belts and games, then reads what the server tells of
 * them. Most replies are delimited text, so `at` and `[]` pick fields by position, and the
 * expected strings show what each position holds. Tests step the shared clock `now` forward to
 * cross a day or a week, so the order of saves and clock steps is part of what is tested.
 */
#include "server/server_fixture.h"

namespace velmora::server {
namespace {

using ServerContests = ServerTest;

// Asha's expected row reads: own best 60, then the tops of Kochi 70, Kerala 80 and everywhere 90,
// then her ranks 2, 3 and 4 in those places.
TEST_F(ServerContests, TopsAndRanksComeFromEachStudentsBestInTheirPlace) {
    const QString asha = signUp("Asha", "Kerala", "Kochi");
    saveScore(asha, 60);
    // A lower score after a higher one must not replace it, so 60 stays her best.
    saveScore(asha, 20);
    saveScore(signUp("Binu", "Kerala", "Kochi"), 70);
    saveScore(signUp("Chitra", "Kerala", "Kollam"), 80);
    saveScore(signUp("Dev", "Goa", "Panaji"), 90);
    // The 500 is in another topic; if topics mixed, it would top the Kochi list.
    saveScore(signUp("Esha", "Kerala", "Kochi"), 500, clockAngles);
    const auto standing = [&](const QString& id) { return at(scoreRecord(id), {26, 25, 24, 23, 32, 31, 30}); };
    EXPECT_THAT(standing(asha), ElementsAre("60", "70", "80", "90", "2", "3", "4"));
    EXPECT_THAT(standing(signUp("No Place")), ElementsAre("0", "90", "90", "90", "0", "0", "0"));
    EXPECT_THAT(at(ask("get_scoreplaytoppers.php", {{"stud_id", asha}, {"topic_id", evenAndOdd}}), {1, 2, 3, 4}),
                ElementsAre("4", "Dev,Chitra,Binu,Asha", "90,80,70,60", "1,2,3,4"));

    // Moving takes her scores along: alone in Margao she is first with 60, in Goa she is second to
    // Dev's 90, and overall she stays fourth.
    native("school_info", {{"stud_id", asha}, {"school", "Sea School"}, {"state", "Goa"}, {"city", "Margao"}});
    EXPECT_THAT(standing(asha), ElementsAre("60", "60", "90", "90", "1", "2", "4"));
    const QJsonValue state =
        native("topic_toppers", {{"stud_id", asha}, {"topic_id", evenAndOdd}, {"filter", "state"}});
    EXPECT_EQ(state["toppers"].toArray().size(), 2);
    EXPECT_EQ(state["toppers"][0]["name"], "Dev");
    EXPECT_EQ(state["toppers"][1]["own"], true);
}

TEST_F(ServerContests, TheWeeklyContestListsRivalsAscendingAndTurnsOnMonday) {
    const QString asha = signUp();
    const auto info = [&] { return ask("get_wcontest_info.php", {{"stud_id", asha}}, "-$^$-"); };
    const auto wednesday = info();
    EXPECT_THAT(at(wednesday, {7, 10, 11, 12}), ElementsAre("0", "0", "", ""));
    // Each save names the week read on Wednesday, even after the clock has moved on, as an app
    // with a contest still open would.
    const auto save = [&](const QString& id, int score) {
        return post("save_wc_scores.php", {{"stud_id", id}, {"wc_id", wednesday[8]}, {"wc_score", score}});
    };
    save(signUp("Binu"), 120);
    save(signUp("Chitra"), 55);
    // Equal scores share a rank: only Binu's 120 is above 55, so Asha is second beside Chitra. The
    // 3 that follows leaves her best, and so her rank, alone.
    EXPECT_EQ(save(asha, 55), "success-$-2");
    EXPECT_EQ(save(asha, 3), "success-$-2");

    // Four days on it is Sunday and still the same week. The lists run from low to high, with
    // names in the order of their scores, and leave out Asha herself.
    now = now.addDays(4);
    EXPECT_THAT(at(info(), {5, 7, 10, 11, 12}), ElementsAre(wednesday[5], "120", "55", "55-$-120", "Chitra-$-Binu"));
    now = now.addDays(1);
    EXPECT_NE(info()[5], wednesday[5]);
    EXPECT_THAT(at(info(), {7, 10}), ElementsAre("0", "0"));
    // On Monday last week's contest still takes a score, and 121 ranks first above Binu's 120. A
    // day later it is closed.
    EXPECT_EQ(save(asha, 121), "success-$-1") << "an attempt that began on Sunday";
    now = now.addDays(1);
    EXPECT_TRUE(save(asha, 200).startsWith("failed"));
}

TEST_F(ServerContests, WhoCompletesTheDailyContestIsAWinnerTheNextDay) {
    const QString asha = signUp();
    const Pairs me{{"stud_id", asha}};
    post("updateclass_flash.php", {{"stud_id", asha}, {"stud_class", 1}});
    EXPECT_THAT(at(ask("getcontestdetails.php", me), {1, 2, 3, 4}), ElementsAre("yes", "1", "6_addition", "747"));
    // The order matters: a "failed" sent after "completed" must not take the win away.
    for (const char* status : {"playing", "completed", "failed"})
        post("saveconteststatus.php", {{"stud_id", asha}, {"statusvar", status}, {"score", 5}});
    // Binu scores more but never completes, so he must not be among the winners.
    post("saveconteststatus.php", {{"stud_id", signUp("Binu")}, {"statusvar", "failed"}, {"score", 9}});
    EXPECT_EQ(ask("getcontestdetails.php", me)[1], "no");
    EXPECT_EQ(ask("getyesterdaywinners.php", me)[1], "none");
    now = now.addDays(1);
    EXPECT_THAT(at(ask("getyesterdaywinners.php", me), {1, 3}), ElementsAre("Asha", asha));
}

TEST_F(ServerContests, ABeltShowsOnceOnItsClassesWallTheProfileAndTheEscapedPage) {
    const QString id = signUp("<b>Asha</b>");
    post("updateclass_flash.php", {{"stud_id", id}, {"stud_class", 2}});
    finishLevel(id, 3);
    now = now.addSecs(7200);
    finishLevel(id, 6);
    // Both belts are posted after the two hours, yet White shows as two hours old, so its age goes
    // back to `finishLevel(id, 3)`. The second Yellow is accepted but adds nothing: the profile
    // still counts one of each.
    for (const char* belt : {"White", "Yellow", "Yellow"})
        EXPECT_TRUE(accepts("update_beltcomplete.php", {{"stud_id", id}, {"topic_id", evenAndOdd}, {"belt", belt}}));

    EXPECT_THAT(at(ask("getclasslevelbelts_fb.php", {{"stud_class", 2}}), {3, 6}),
                ElementsAre("yellow,white", "just now,2 hours ago"));
    EXPECT_EQ(ask("getclasslevelbelts_fb.php", {{"stud_class", 3}})[4], "");
    EXPECT_EQ(ask("getcongratslist.php", {{"stud_id", signUp()}})[2], "Yellow,White");
    EXPECT_THAT(at(ask("getstudentprofile_new.php", {{"stud_id", id}}), {1, 21, 22, 27}),
                ElementsAre("none", "1", "1,1,0,0,0,0,0,0,0", "2"));
    EXPECT_EQ(native("toppers", {{"stud_id", id}})["score"], 2);
    const QByteArray page = send("my_belts.php", {{"id", id}, {"belt", "Yellow"}}).body;
    EXPECT_TRUE(page.contains("&lt;b&gt;Asha") && page.contains("Even and Odd") && !page.contains("<b>"));
}

TEST_F(ServerContests, TheServerMarksAGameAndTodaysBestIsTheTarget) {
    const Pairs me{{"stud_id", signUp()}};
    const QString rights = QString("2 + 2,").repeated(10);
    // Ten right sums, then 9 - 2 = 7 and 3 x 4 = 12 make twelve. The 13 for 7 + 5 is wrong, and
    // neither the division by zero nor the answer that is no number earns a point.
    post("funzone_scores.php", {me[0],
                                {"game_id", 1},
                                {"questions", rights + "9 - 2,3 x 4,7 + 5,1 / 0,6 + 1"},
                                {"answers", QString("4,").repeated(10) + "7,12,13,0,no"}});
    EXPECT_EQ(native("funzone_toppers", {me[0], {"game_id", 1}})["score"], 12);
    EXPECT_THAT(at(ask("get_funzone_topics.php", me, "-$^$-"), {4, 6}), ElementsAre("1", "12"));
    // Yesterday's 12 no longer sets the target, which reads 10 on a day without a game.
    now = now.addDays(1);
    EXPECT_EQ(ask("get_funzone_topics.php", me, "-$^$-")[6], "10");
}

} // namespace
} // namespace velmora::server
