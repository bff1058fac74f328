/*
 * Clears levels in the app, opens the certificate chooser and checks the certificate drawn for
 * each chosen belt. The picture on screen is the one shared and saved, so its size, its file and
 * its change from belt to belt are all checked through the same shared image.
 */
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"
#include "registry/keys/navigation.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/outbox.h"
#include "support/signing_in.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class CertificateViewer : public MainModule {
protected:
    /// Opens the topic list with the first topic's first levels finished.
    void openWithLevelsFinished(int levels) {
        // Fixed because the certificate prints the day, expected below as 07-03-2031.
        setup.startTime = QDateTime({2031, 3, 7}, {10, 0});
        openTopicList();
        topic = key::topicIdArray[0];
        // A failed assertion here leaves this helper, not the test that called it.
        ASSERT_TRUE(clearLevels(*this, topic, levels));
        pressBack();
        run(900);
        tap("chapterbtnmc0");
        waitFor("topicbtnmc0");
        run(1500);
        tap("topicbtnmc0/cbtn");
        waitFor("cbmc/w_mc");
        run(1000);
    }

    QString topic;
};

TEST_F(CertificateViewer, OffersTheClearedBeltsAndDrawsEachAnewToShareAndSave) {
    openWithLevelsFinished(12);
    shot("certificates chooser");
    // Twelve levels make four belts, three levels for each, so White to Green open and the next
    // three stay closed.
    EXPECT_EQ(get("studClearedbelts"), "4");
    for (const char* open : {"w_mc", "y_mc", "o_mc", "g_mc"})
        EXPECT_TRUE(canTap(open)) << open;
    for (const char* closed : {"b_mc", "p_mc", "bl_mc"})
        EXPECT_FALSE(canTap(closed)) << closed;

    set("cert_name=none");
    tap("g_mc");
    waitFor("winshare");
    run(1000);
    shot("certificate of green");
    // Without a student name the certificate shows a request to add one in its place.
    EXPECT_EQ(textAt("certmc/stname") + "|" + textAt("certmc/belt_txt") + "|" + textAt("certmc/date_txt"),
              "Add your name in My profile|Green Belt|07-03-2031");
    EXPECT_TRUE(textAt("certmc/msg_txt").contains("( " + key::stt() + " ) in class 5 Mathematics."));
    EXPECT_EQ(key::sbd().size(), QSize(800, 600));

    // Drops the requests made while getting here, so the count of one belongs to this tap.
    forgetRequests();
    tap("winshare");
    EXPECT_THAT(events(), testing::Contains("share_cert"));
    ASSERT_EQ(requests("update_studenttracking.php").size(), 1u);
    EXPECT_EQ(requests("update_studenttracking.php")[0]["trackcode"], "certificateshare");
    waitFor("notice/ok_btn");
    run(1000);
    shot("certificate shared");
    EXPECT_TRUE(shows("Nothing has been sent yet"));
    EXPECT_THAT(outbox(*this),
                ElementsAre(Shared{"messenger",
                                   "I got this Achievement Certificate from Velmora! Download the App and see if you "
                                   "can Win a Certificate too! Link : " +
                                       key::certificatelink(),
                                   true}));
    tap("notice/ok_btn");
    tap("download_btnmc");
    waitForText("Saved!");
    // Compares whole files: the saved one must hold exactly the drawn picture as JPEG, under the
    // belt's name.
    EXPECT_EQ(storage::read(Folder::User, "saved/Green Belt certificate.jpg"), encodeJpeg(key::sbd()))
        << QDir(storage::path(Folder::User, "saved")).entryList(QDir::Files).join(", ").toStdString();

    // Kept for comparison, since the next certificate replaces the shared picture.
    const QImage green = key::sbd();
    set("cert_name=Meera");
    tap("back_btnmc");
    tap("y_mc");
    waitFor("winshare");
    EXPECT_EQ(textAt("certmc/stname") + "|" + textAt("certmc/belt_txt"), "Meera|Yellow Belt");
    // A new belt and name must give a new picture. A stale one would be shared under the wrong
    // belt.
    EXPECT_NE(key::sbd(), green);
    // Neither certificate may have been uploaded by being drawn, shared or saved.
    EXPECT_TRUE(requests("save_img_cert_medal.php").empty());

    tap("close_btnmc");
    EXPECT_FALSE(mainScreen(Screen::certs_mc).isOpen());
}

} // namespace
} // namespace velmora
