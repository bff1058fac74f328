/*
 * Drives the service through the play endpoints: chapter lists, served files, levels, belt
 * targets, ads, certificates and shared pictures. The tests call it directly through the fixture's
 * post, ask and send, and check reply fields by position after splitting on the separator. State
 * builds up inside a test, so later expectations rest on the saves before them. Messages that
 * would go out are read back from the outbox folder, and days pass by moving the fixture's clock.
 */
#include "content/offers.h"
#include "server/server_fixture.h"
#include "storage/files.h"

namespace velmora::server {
namespace {

using ServerPlay = ServerTest;

TEST_F(ServerPlay, AClassListsItsOwnChapterAndThreeBelow) {
    for (const auto& [classId, folders] : {std::pair{"pp1", "6_addition"},
                                           {"2", "2_even_and_odd$6_addition"},
                                           {"5", "6_geometry_basics$6_fractions$7_fraction$2_even_and_odd"}})
        EXPECT_EQ(ask("getchapterxmldata_n.php", {{"stud_class", classId}})[4], folders);
    // The class goes as a number here and as text above; encode() turns both into the same kind of
    // form field.
    EXPECT_FALSE(accepts("getchapterxmldata_n.php", {{"stud_class", 11}}));
    EXPECT_THAT(at(ask("gettopicxmldata_n.php", {{"chapter_id", 1437}}), {1, 2, 3, 4, 6, 10}),
                ElementsAre("1", "642", "Even and Odd", "2_1_even_and_odd", "c2_2_1.so", "2"));

    // These two checks look at packaged and served XML rather than a reply, so the lists that are
    // read as files must agree with what the endpoints say.
    QFile packaged(BUILD_FOLDER "/package/classes_app_trail/classnurserychapterslist.xml");
    ASSERT_TRUE(packaged.open(QIODevice::ReadOnly));
    EXPECT_TRUE(packaged.readAll().contains("<v>6_addition</v>"));
    EXPECT_TRUE(send("classes_app_anim/class5/2_even_and_odd/topiclist.xml").body.contains("<v>c2_2_1.so</v>"));
}

TEST_F(ServerPlay, ATopicsFolderIsServedUnderAHigherClassAndNothingOutsideIsServed) {
    // A separate installation folder lets the test place a file just above "served", where a path
    // that climbed out would find it. The picture is stored under class2 only, yet is asked for
    // under class5.
    const QTemporaryDir installation;
    writeWhole(installation.filePath("served/classes_app_anim/class2/2_even_and_odd/2_1_even_and_odd/bg.jpg"), jpeg);
    writeWhole(installation.filePath("secret"), "secret");
    restart({}, installation.path());
    EXPECT_EQ(send("classes_app_anim/class5/2_even_and_odd/2_1_even_and_odd/bg.jpg").body, jpeg);
    for (const QString& path :
         QStringList{"../secret", "classes_app_anim/../../secret", installation.filePath("secret"), "../velmora.db",
                     "classes_app_anim", "", "unknown.php"})
        EXPECT_EQ(send(path).status, HttpStatus::NotFound) << path.toStdString();
}

TEST_F(ServerPlay, TheLevelsReplyFollowsStoredStateInTheOrderAsked) {
    const QString asha = signUp();
    finishLevel(asha, 4);
    // Clears levels 1 and 2 again after 4, so the "0,4" below also shows that replaying lower
    // levels doesn't pull the stored level down.
    finishLevel(asha, 2);
    finishLevel(signUp("Ravi"), 9);
    // None of these may change the stored level: one is too high, one negative, one a fraction and
    // one no number at all.
    for (const char* level : {"28", "-1", "4.5", "NaN"})
        EXPECT_FALSE(accepts("update_streaks.php", {{"stud_id", asha}, {"content_id", evenAndOdd}, {"clevel", level}}));
    post("update_topicopens.php", {{"topic_id", evenAndOdd}});
    post("update_topicreactions.php", {{"stud_id", asha}, {"topic_id", evenAndOdd}, {"reactiontype", 2}});

    const auto levels = [&] { return ask("getuserchapterlevels.php", {{"stud_id", asha}, {"topic_ids", "683,642"}}); };
    // Values inside a field follow topic_ids, so 683 comes first and 642 second: "0,4" is Asha's
    // level 0 in 683 and 4 in 642, while "0,9" takes in Ravi's 9. The clock stands at 4 March
    // 2026, so the date given is the following day.
    EXPECT_THAT(levels(), ElementsAre("success", "0,4", "0,9", "no,yes", "none-^-5 March 2026", "none-^-5 Mar", "0,1",
                                      "no,yes", "0,1", "none"));
    // Chapter 1437 holds topic 642, so it shows 4 for Asha and 9 overall, and 1421 shows 0 for
    // both.
    EXPECT_EQ(post("getuserclasslevels.php", {{"stud_id", asha}, {"chapter_ids", "1437,1421"}}), "success-$-4,0-$-9,0");
    EXPECT_EQ(ask("getlevelusers.php", {{"stud_id", asha}, {"topic_id", evenAndOdd}, {"clevel", 10}})[2], "Ravi");

    // Asks afresh at each call, so the same question can be put before and after the clock moves.
    const auto beltsToday = [&] { return ask("getteacherstudent_data.php", {{"stud_id", asha}}, ",")[15]; };
    EXPECT_EQ(beltsToday(), "1");
    now = now.addDays(1);
    EXPECT_EQ(beltsToday(), "0");
    EXPECT_EQ(levels()[3], "no,no");
}

TEST_F(ServerPlay, EachQualifierTargetIsTheWhiteScoreAtTheNextBeltsSpeed) {
    const QString id = signUp();
    // The stored 10 is the base for all the targets below. Passing White gives 11, Yellow and
    // Orange 12, and so on by one for every two belts up to 15.
    post("save_beltleveltarget.php", {{"stud_id", id}, {"topic_id", evenAndOdd}, {"beltleveltarget", 10}});
    for (const auto& [passed, target] : {std::pair{"White", "11"},
                                         {"Yellow", "12"},
                                         {"Orange", "12"},
                                         {"Green", "13"},
                                         {"Blue", "13"},
                                         {"Purple", "14"},
                                         {"Red", "14"},
                                         {"Brown", "15"},
                                         {"Black", "15"}}) {
        // answeredq stays 30 throughout, so the belt alone moves the target. The reply and the
        // stored score record must agree after each pass.
        EXPECT_EQ(post("save_beltlevelinfo.php",
                       {{"stud_id", id}, {"topic_id", evenAndOdd}, {"belt", passed}, {"answeredq", 30}}),
                  target);
        EXPECT_EQ(scoreRecord(id)[20], target);
    }
    // The target belongs to one topic: another topic of the same student still reads 0.
    EXPECT_EQ(scoreRecord(id, clockAngles)[20], "0");
}

TEST_F(ServerPlay, AnAdIsChosenOnlyWhenAdsAreOn) {
    EXPECT_EQ(ask("getadid.php", {}, ",")[1], "no");
    // Restarting keeps the data folder, so nothing but the option differs between the two answers.
    restart({.ads = true});
    EXPECT_THAT(at(ask("getadid.php", {}, ","), {1, 3}), ElementsAre("yes", ads().front().name));
}

TEST_F(ServerPlay, ACertificateIsAPlainlyNamedJpegAndOnlyAnUploadedOneIsBroadcast) {
    const QString id = signUp();
    // The picture is the request body, so the form fields travel in the query, which is why this
    // uses send and not post.
    const auto upload = [&](const QString& name, const QByteArray& bytes) {
        return QString(send("save_img_cert_medal.php", {{"stud_id", id}, {"filename", name}}, bytes).body).split("-$-");
    };
    // Covers path separators of both kinds, a name with nothing before the extension, another
    // extension, a trailing newline and an empty name.
    for (const char* name : {"../a.jpg", "a/b.jpg", "a\\b.jpg", ".jpg", "a.html", "a.jpg\n", ""})
        EXPECT_EQ(upload(name, jpeg)[0], "failed") << name;
    EXPECT_EQ(upload("a.jpg", "<script>")[0], "failed");
    // Dropping three bytes removes the closing FF D9 while the opening bytes stay right, so the
    // end of the picture has to be checked too.
    EXPECT_EQ(upload("a.jpg", jpeg.chopped(3))[0], "failed");
    // Checked before the first good upload, since that one creates the folder.
    EXPECT_FALSE(QFile::exists(data.filePath("uploads")));

    const QString path = upload("1_642_city toper_medal.jpg", jpeg)[1];
    EXPECT_EQ(send(path).body, jpeg);
    EXPECT_FALSE(accepts("send_cert_whatsapp.php", {{"stud_id", id}, {"cert_path", "none"}}));
    post("save_whatsappno.php", {{"stud_id", id}, {"whatsapp_no", "9222222222"}});
    EXPECT_TRUE(accepts("send_cert_whatsapp.php", {{"stud_id", id}, {"cert_path", path}}));
    // Stops the test here if the count is wrong, because the next line indexes the first message.
    // The refused request above must have left none.
    ASSERT_EQ(outbox("broadcast").size(), 1U);
    EXPECT_EQ(outbox("broadcast")[0]["to"], "9222222222");
}

TEST_F(ServerPlay, ASharePictureIsReusedUnlessItHoldsASelfie) {
    // The order matters: card[0] and card[1] are picked out by position further down.
    const Pairs card{{"stud_id", signUp()}, {"share_type", "level_completed"}, {"filename", "level_7_topic_642.jpg"}};
    EXPECT_EQ(post("fbpermissions.php", card), "success^-^no");
    send("share_auto_demo.php", card, jpeg);
    // The picture sent to share_auto_demo.php is posted but not offered for reuse, whereas the one
    // sent to share_auto.php is. Both leave a post, hence two in the outbox.
    EXPECT_EQ(post("file_exists_check.php", card), "notexists");
    send("share_auto.php", card, jpeg);
    EXPECT_EQ(post("file_exists_check.php", card), "exists");
    EXPECT_EQ(outbox("post").size(), 2U);

    // A post that names the picture instead of sending it again carries the student's own.
    const QString own = outbox("post")[1]["picture"].toString();
    EXPECT_TRUE(own.endsWith(card[0].second.toString() + "_level_7_topic_642.jpg"));
    post("share_auto.php", {card[0], card[1], {"filename_topic", "level_7_topic_642.jpg"}});
    EXPECT_EQ(outbox("post")[2]["picture"], own);
    EXPECT_EQ(post("fbpermissions.php", card), "success^-^yes");
}

} // namespace
} // namespace velmora::server
