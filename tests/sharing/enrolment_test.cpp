/*
 * Opens the enrolment certificate for a student without a name, who must give one before the
 * certificate is drawn. It then follows that certificate through sharing, saving and closing.
 */
#include "navigation/main_module.h"
#include "platform/display/images.h"
#include "platform/storage/storage.h"
#include "registry/keys/sharing.h"
#include "registry/keys/shell.h"
#include "sharing/outbox.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Enrolment : public MainModule {
protected:
    void SetUp() override {
        start();
        practise();
    }
};

TEST_F(Enrolment, AsksTheMissingNameFirstAndCapturesTheCertificateWithIt) {
    set("cert_name=none");
    driver().play("enrollcert_mc", 2);
    waitFor("namemc/stname");
    run(500);
    // No picture may exist yet, or a certificate without a name could be shared.
    EXPECT_TRUE(key::sbd().isNull());
    // Meant for the first save alone; the second tap has to succeed with the name still in its
    // field.
    replyWith("savestudentnamengender.php", "failed");
    fill("namemc/stname", "Kabir");
    tapText("Save");
    run(1500);
    // After a failed save the form stays open and sharing is not offered.
    EXPECT_TRUE(canTap("namemc/stname"));
    EXPECT_FALSE(canTap("winshare"));

    tapText("Save");
    waitFor("winshare");
    run(1000);
    shot("enrolment certificate");
    EXPECT_EQ(textAt("certmc/stname"), "Kabir");
    EXPECT_EQ(key::sbd().size(), QSize(800, 600));

    // Leaves only what the share button sends to be counted.
    forgetRequests();
    tap("winshare");
    ASSERT_EQ(requests("update_studenttracking.php").size(), 1u);
    EXPECT_EQ(requests("update_studenttracking.php")[0]["trackcode"], "certificateshare");
    waitFor("notice/ok_btn");
    EXPECT_THAT(outbox(*this), ElementsAre(Shared{"messenger",
                                                  "Kabir Enrolled in Velmora Digital Learning Program and Cleared "
                                                  "LEVEL 1! You can join too at link: " +
                                                      key::certificatelink(),
                                                  true}));
    tap("notice/ok_btn");
    tap("download_btnmc");
    waitForText("Saved!");
    // The file name carries the student's name, so it also shows that the new name was taken up.
    EXPECT_TRUE(storage::exists(Folder::User, "saved/Kabir - Enrolment certificate.jpg"))
        << QDir(storage::path(Folder::User, "saved")).entryList(QDir::Files).join(", ").toStdString();
    tap("close_btnmc");
    // Gives the screen time to leave before it is checked.
    run(1200);
    EXPECT_FALSE(ScreenHandle(key::main_base.node()).child("enrollcert_mc").isOpen());
}

} // namespace
} // namespace velmora
