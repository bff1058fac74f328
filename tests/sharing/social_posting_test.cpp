/*
 * Calls the posting service directly and follows its requests. A shared level or topic is first
 * looked up with file_exists_check.php, and the answer decides whether a picture is made before
 * share_auto.php is called. Posts that need a permission can be held back until postlevelfinishimg
 * or postbeltfinishimg releases them. Request counts run on within a test, so an index of 1 means
 * the second call of that script.
 */
#include "navigation/main_module.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/social_posting.h"

namespace velmora {
namespace {

class SocialPosting : public MainModule {
protected:
    void SetUp() override {
        start();
        set("curtopicid=642 curbelt=Yellow prevlevel=7 callpermissionsfrombase=no");
        key::topictitlefb = "Even and Odd";
        service = dynamic_cast<SocialPostingService*>(key::social_posting.node());
        // A node of another type gives null here, and a fatal failure in SetUp keeps the test body
        // from running with it.
        ASSERT_TRUE(service);
        forgetRequests();
    }

    QString query(const QString& file, int index = 0) {
        const auto sent = requests(file);
        return int(sent.size()) > index ? QUrl(sent[index].request.url).query() : QString("(not sent)");
    }

    SocialPostingService* service = nullptr;
};

TEST_F(SocialPosting, ALevelPictureIsMadeOnlyWhenTheServerHasNone) {
    const QString id = key::stud_id();
    service->sharefb("level_completed", "7", "ignored");
    run(500);
    EXPECT_EQ(query("file_exists_check.php"),
              "stud_id=" + id + "&file_type=level_completed&filename=level_7_topic_642.jpg");
    EXPECT_EQ(query("share_auto.php"), "stud_id=" + id +
                                           "&share_type=level_completed&level=7&topic=642"
                                           "&filename=level_7_topic_642.jpg&app_source=mobile");
    // The size of key::sbd() shows that a picture was drawn for this post.
    EXPECT_EQ(key::sbd().size(), SharePicture::size);

    replyWith("file_exists_check.php", "exists");
    service->sharefb("topic_selected", "Numbers", "ignored");
    run(500);
    // A picture that the server already has is named in filename_topic. One made for the post is
    // named in filename, as the next test shows.
    EXPECT_EQ(query("share_auto.php", 1), "stud_id=" + id +
                                              "&share_type=topic_selected&chapter=Numbers&topic=642"
                                              "&filename_topic=topic_642.jpg&app_source=mobile");
    EXPECT_TRUE(requests("savefbimg.php").empty());

    replyWith("file_exists_check.php", "exists\n");
    service->sharefb("topic_selected", "Numbers", "ignored");
    run(500);
    // The answer has to be exactly "exists". With a line break after it no third post goes out, so
    // the count stays at two.
    EXPECT_EQ(requests("share_auto.php").size(), 2u);
}

TEST_F(SocialPosting, ATopicPictureGoesToTheSecondHostWithThePost) {
    service->sharefb("topic_selected", "Numbers", "ignored");
    run(500);
    EXPECT_EQ(query("savefbimg.php"),
              "stud_id=" + key::stud_id() + "&filename=topic_642.jpg&savetype=topic&app_source=mobile");
    EXPECT_EQ(query("share_auto.php"), "stud_id=" + key::stud_id() +
                                           "&share_type=topic_selected&chapter=Numbers&topic=642"
                                           "&filename=topic_642.jpg&app_source=mobile");
    // The picture is the student's own, and the server tells her so.
    const net::Form check("file_exists_check.php", {{"stud_id", key::stud_id}, {"filename", "topic_642.jpg"}});
    EXPECT_EQ(askServer(check).text(), "exists");
}

TEST_F(SocialPosting, APostThatWaitsForThePermissionGoesOnce) {
    service->sharefblevelcompleted_air("level_completed", "7", "Even and Odd", "no", "Yellow");
    run(300);
    EXPECT_TRUE(query("share_auto.php").contains("&filename_topic=&"));

    // The answer has two parts, split at "^-^". Here the check succeeds but the second part is
    // "no", so the level 8 post is held and callpermissionsfrombase is set to "level".
    replyWith("fbpermissions.php", "success^-^no");
    service->checkfbpermissions("level_completed", "8", "Even and Odd", "no", "Yellow");
    run(300);
    EXPECT_EQ(get("callpermissionsfrombase"), "level");
    EXPECT_EQ(get("publish_actions"), "Approved");
    EXPECT_EQ(requests("share_auto.php").size(), 1u);
    // The first call sends the held post and uses it up, so the second finds nothing to send: the
    // count goes from one to two, not three.
    service->postlevelfinishimg();
    service->postlevelfinishimg();
    run(300);
    EXPECT_EQ(requests("share_auto.php").size(), 2u);
    EXPECT_TRUE(query("share_auto.php", 1).contains("&level=8&"));

    // A failed check holds the belt post back too, and postbeltfinishimg then releases it once.
    replyWith("fbpermissions.php", "failed");
    service->checkfbpermissionsforbelt("17_642_yellow.jpg", "17", "Yellow", "642");
    run(300);
    EXPECT_EQ(service->fbpermissionsgiven, "no");
    EXPECT_TRUE(requests("post_certificate_mobile.php").empty());
    service->postbeltfinishimg();
    service->postbeltfinishimg();
    run(300);
    EXPECT_EQ(requests("post_certificate_mobile.php").size(), 1u);

    // With "yes" as the second part the certificate goes at once, without a call to
    // postbeltfinishimg.
    replyWith("fbpermissions.php", "success^-^yes");
    service->checkfbpermissionsforbelt("17_642_green.jpg", "17", "Green", "642");
    run(300);
    EXPECT_EQ(query("post_certificate_mobile.php", 1),
              "filename=17_642_green.jpg&stud_id=" + key::stud_id() + "&belt=Green&topic_id=642");
}

// A slash in a part of the name becomes an underscore. The dots of "../7" stay, since without the
// slash they no longer lead to a parent folder.
TEST(SharePictureNames, HoldNothingAPathCouldBeMadeOf) {
    EXPECT_EQ(puzzlePictureName("12", "3"), "puzzle_topic_12_level_3.jpg");
    EXPECT_EQ(levelPictureName("../7", "642"), "level_.._7_topic_642.jpg");
}

} // namespace
} // namespace velmora
