/*
 * Opens the share cards and checks what they upload. Cards with the selfie send to
 * share_auto_demo.php, and cards without it send to share_on_fb.php once publish_actions is
 * approved. The fixture begins without that permission and forgets the requests made while
 * practising, so each count covers the cards alone.
 */
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"

namespace velmora {
namespace {

class ShareCards : public MainModule {
protected:
    void SetUp() override {
        start();
        set("prevlevel=7 curtopicid=642 chaptertitle=Numbers beltlevel_fbpost=2 curbelt_fbshot=Green");
        key::publish_actions = "none";
        key::ctopictitle = "Even and Odd";
        practise();
        forgetRequests();
    }

    void placeSelfie(QColor colour) {
        QImage selfie(200, 200, QImage::Format_RGB32);
        selfie.fill(colour);
        ASSERT_TRUE(storage::write(Folder::User, "snapimages/snapimg.jpg", encodeJpeg(selfie)));
    }

    // The run after the start gives a card that waits for nobody the time to upload and close, so
    // isOpen can be asked straight afterwards.
    void open(const char* card) {
        driver().play(card, 2);
        run(600);
    }

    bool isOpen(const char* card) { return ScreenHandle(key::main_base.node()).child(card).isOpen(); }

    // A request that was not made gives "(not sent)" instead of an index past the end, so the
    // comparison fails with a readable text.
    QString query(const QString& file, int index = 0) {
        const auto sent = requests(file);
        return int(sent.size()) > index ? QUrl(sent[index].request.url).query() : QString("(not sent)");
    }
};

TEST_F(ShareCards, ALevelCardWithTheSelfieUploadsAtOnceAndCloses) {
    placeSelfie(Qt::magenta);
    open("lfnmc_with_selfy");
    EXPECT_FALSE(isOpen("lfnmc_with_selfy"));
    EXPECT_EQ(query("share_auto_demo.php"), "stud_id=" + key::stud_id() +
                                                "&share_type=level_completed&level=7&topic=642"
                                                "&filename=level_7_topic_642.jpg&app_source=mobile");
    // The body of the request is the JPEG itself, while its description travels in the query.
    EXPECT_EQ(decodeImage(requests("share_auto_demo.php")[0].request.body).size(), QSize(600, 315));
}

TEST_F(ShareCards, ASelfieCardWithoutASelfieClosesWithoutUploading) {
    open("tsmc_with_selfy");
    EXPECT_FALSE(isOpen("tsmc_with_selfy"));
    EXPECT_TRUE(requests("share_auto_demo.php").empty());
}

TEST_F(ShareCards, CardsWithoutTheSelfieUploadOnlyWithThePermission) {
    open("tsmc_without_selfy");
    EXPECT_FALSE(isOpen("tsmc_without_selfy"));
    EXPECT_TRUE(requests("share_on_fb.php").empty());
    // The desktop's social network allows publishing once the app asks.
    EXPECT_EQ(get("publish_actions"), "Approved");

    // The first opening uploaded nothing but left the permission approved, so this second one can
    // send.
    open("tsmc_without_selfy");
    run(500);
    EXPECT_FALSE(isOpen("tsmc_without_selfy"));
    EXPECT_EQ(query("share_on_fb.php"), "stud_id=" + key::stud_id() +
                                            "&share_type=topic_selected&level=Numbers&topic=642"
                                            "&filename=topic_642.jpg&app_source=mobile");

    // A permission that the app no longer holds is asked for again, and the card waits for Continue.
    key::publish_actions = "none";
    open("lfnmc_without_selfy");
    shot("share card level");
    // The one request counted here is still the topic card's. The level card adds its own after
    // Continue, which makes two.
    EXPECT_EQ(requests("share_on_fb.php").size(), 1u);
    EXPECT_EQ(get("publish_actions"), "Approved");
    EXPECT_TRUE(isOpen("lfnmc_without_selfy"));
    tap("contineezx_btnmc");
    run(300);
    EXPECT_EQ(requests("share_on_fb.php").size(), 2u);
    EXPECT_FALSE(isOpen("lfnmc_without_selfy"));
}

TEST_F(ShareCards, TheMessengerCardSendsTheSelfieAsItIsWhenContinued) {
    placeSelfie(Qt::magenta);
    open("wappsharemc");
    EXPECT_EQ(get("backkeypos"), "wappshare");
    driver().play("wappsharemc", 5);
    waitFor("contineezx_btnmc");
    run(300);
    shot("share card with selfie");
    // A copy of the picture as drawn with the magenta selfie. The cyan one is put in place
    // afterwards, so a changed pixel in the upload shows that Continue draws the card again from
    // the current file.
    const QImage before = key::sbd();
    placeSelfie(Qt::cyan);
    tap("contineezx_btnmc");
    run(300);
    EXPECT_FALSE(isOpen("wappsharemc"));
    const auto sent = requests("share_auto_demo.php");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(decodeImage(sent[0].request.body).pixelColor(160, 220), before.pixelColor(160, 220));
}

} // namespace
} // namespace velmora
